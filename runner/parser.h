// Tokens into a Program: the declarations section and the procedures. Every
// fault is a SourceError naming the file and line; calls of the program's
// own procedures are checked for their number of arguments.
#pragma once

#include <string>
#include <vector>

#include "ast.h"
#include "lexer.h"

namespace basic {

// firstLine: the line of the file where the code starts (after the form block);
// objects: the names of the form and its controls.
Program parseProgram(const std::string &code, const std::string &file, int firstLine,
                     const std::vector<std::string> &objects = {});
// The same without the check of names, for the files of a project, whose
// names are checked together once all are read (checkNames).
Program parseCode(const std::string &code, const std::string &file, int firstLine);

} // namespace basic
