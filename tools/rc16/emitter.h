// Writes the compiled resources as a C++ file defining the module's resource
// table: extern "C" const Win16Resource <table>[] and const size_t <count>.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "resource.h"

namespace rc16 {

void emitResourceTable(std::ostream &out, const std::vector<Resource> &resources,
                       const std::string &scriptName, const std::string &tableSymbol,
                       const std::string &countSymbol);

} // namespace rc16
