// The platform's exports a Declare may name: KERNEL's, USER's and GDI's own
// functions, each one row of a table with its number of arguments. A
// Declare reaches nothing else: no library of the machine is ever loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace basic {

// Arguments as the 16-bit stack holds them: numbers in their 16 or 32 bits,
// far pointers (texts, buffers, a variable passed by reference) as pointers.
using ExportCall = intptr_t (*)(const intptr_t *args);

struct Export {
  const char *module; // KERNEL, USER or GDI
  const char *name;   // as the module exports it; matched in any case
  size_t arguments;
  ExportCall call;
};

// The module a Lib names ("User", "user.exe", "GDI.DLL"): KERNEL, USER or
// GDI, or "" for any other library.
std::string platformModule(const std::string &library);
// The export of that module by name, or null.
const Export *findExport(const std::string &module, const std::string &name);

} // namespace basic
