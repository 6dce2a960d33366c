// The names the host's Basic gives a meaning of its own: its functions,
// statements and objects. A program that uses one the runner lacks is refused
// rather than taking it for an empty variable.
#pragma once

#include <string>

namespace basic {

// name: upper case, without a type suffix (as canonicalName gives it).
bool isHostName(const std::string &name);

} // namespace basic
