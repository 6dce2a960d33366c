// Compiles a resource script into resources. Statements understood:
//   #include <windows.h>          (the system's names are built in)
//   #define NAME value
//   name BITMAP [options] "file.bmp"
//   name ICON   [options] "file.ico"
//   name DIALOG [options] x, y, cx, cy
//     STYLE, CAPTION, FONT points, "face", MENU, CLASS
//     BEGIN (or {) controls END (or }): LTEXT, CTEXT, RTEXT, PUSHBUTTON,
//     DEFPUSHBUTTON "text", id, x, y, cx, cy [, style]; ICON icon, id, x, y
//     [, cx, cy [, style]]; CONTROL "text", id, class, style, x, y, cx, cy
// A resource named by a text is stored under the lowest number its type does
// not use yet, and the name table (type 15, number 1) gives it its name.
// File names are relative to baseDir, the folder of the script.
#pragma once

#include <string>
#include <vector>

#include "resource.h"

namespace rc16 {

// Throws ScriptError (with a line) or std::runtime_error.
std::vector<Resource> compileScript(const std::string &source, const std::string &baseDir,
                                    std::vector<std::string> *filesRead = nullptr);

} // namespace rc16
