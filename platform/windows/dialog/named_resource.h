// Finding a resource by name when the module stores it under a number: the
// module's name table (type 15, number 1) maps names, matched without regard
// to case, to a type and a number.
#pragma once

#include "windows.h"

namespace win16::dialog {

// FindResource, falling back on the name table for a name that is a text.
HRSRC findNamedResource(HINSTANCE hinst, LPCSTR name, LPCSTR type);

} // namespace win16::dialog
