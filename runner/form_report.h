// What both modes show of a live form: the item list and the screenshot.
#pragma once

#include <ostream>
#include <string>

#include "environment.h"

namespace quindle {

// One line per item of each Quindle, CTLNAME item N: checked=C text="T",
// then one per property each standard control's row lists: Text1
// text="...", Check1 value=V, Label1 caption="...", Command1 caption="...".
// Each line starts with prefix ("Form2." for a form of several).
void listItems(vbhost::Environment &environment, vbhost::Form &form, std::ostream &out,
               const std::string &prefix = "");
// A text as the list shows it on one line: \" \\ \r \n \t, and \xHH for
// any other byte below 32.
std::string escapedForList(const std::string &s);
// The form's client area as a PNG; false when it cannot be written.
bool screenshot(vbhost::Form &form, const std::string &path);
// The whole window: frame, caption and client area.
bool framedScreenshot(vbhost::Form &form, const std::string &path);

} // namespace quindle
