// What both modes show of a live form: the item list and the screenshot.
#pragma once

#include <ostream>
#include <string>

#include "environment.h"

namespace quindle {

// One line per item of each control: CTLNAME item N: checked=C text="T".
void listItems(vbhost::Form &form, std::ostream &out);
// The form's client area as a PNG; false when it cannot be written.
bool screenshot(vbhost::Form &form, const std::string &path);

} // namespace quindle
