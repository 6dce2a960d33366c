// The names a program uses, checked when it is loaded: a built-in of the
// host's Basic that the runner lacks is refused, never taken for an empty
// variable; a built-in is given the number of arguments it takes (unless a
// declaration, a procedure or an object of that name hides it); under Option
// Explicit every variable must be declared; and Form_Load, which the host
// calls with nothing, may take no parameters.
#pragma once

#include <string>
#include <vector>

#include "ast.h"

namespace basic {

// objects: the form's and its controls' names. Throws a SourceError.
void checkNames(const Program &program, const std::vector<std::string> &objects);

} // namespace basic
