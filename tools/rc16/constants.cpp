/*
 * Fills a table of names with the system's style bits and command identifiers on construction, and
 * looks names up in it. Script definitions go into the same map, so one with a built-in name
 * replaces the built-in value.
 */
#include "constants.h"

namespace rc16 {

// Names may share a value: WS_GROUP and WS_MINIMIZEBOX are both 0x00020000, so a number does not
// lead back to one name.
Constants::Constants()
    : values_{
          {"WS_OVERLAPPED", 0x00000000},
          {"WS_POPUP", 0x80000000},
          {"WS_CHILD", 0x40000000},
          {"WS_MINIMIZE", 0x20000000},
          {"WS_VISIBLE", 0x10000000},
          {"WS_DISABLED", 0x08000000},
          {"WS_CLIPSIBLINGS", 0x04000000},
          {"WS_CLIPCHILDREN", 0x02000000},
          {"WS_MAXIMIZE", 0x01000000},
          {"WS_CAPTION", 0x00C00000},
          {"WS_BORDER", 0x00800000},
          {"WS_DLGFRAME", 0x00400000},
          {"WS_VSCROLL", 0x00200000},
          {"WS_HSCROLL", 0x00100000},
          {"WS_SYSMENU", 0x00080000},
          {"WS_THICKFRAME", 0x00040000},
          {"WS_GROUP", 0x00020000},
          {"WS_TABSTOP", 0x00010000},
          {"WS_MINIMIZEBOX", 0x00020000},
          {"WS_MAXIMIZEBOX", 0x00010000},
          {"DS_ABSALIGN", 0x0001},
          {"DS_SYSMODAL", 0x0002},
          {"DS_LOCALEDIT", 0x0020},
          {"DS_SETFONT", 0x0040},
          {"DS_MODALFRAME", 0x0080},
          {"DS_NOIDLEMSG", 0x0100},
          {"SS_LEFT", 0x0000},
          {"SS_CENTER", 0x0001},
          {"SS_RIGHT", 0x0002},
          {"SS_ICON", 0x0003},
          {"SS_NOPREFIX", 0x0080},
          {"BS_PUSHBUTTON", 0x0000},
          {"BS_DEFPUSHBUTTON", 0x0001},
          {"IDOK", 1},
          {"IDCANCEL", 2},
      } {}

// An unknown name gives nullopt, not 0, because 0 is a real value here, as for SS_LEFT.
std::optional<uint32_t> Constants::find(const std::string &name) const {
  auto it = values_.find(name);
  if (it == values_.end())
    return std::nullopt;
  return it->second;
}

} // namespace rc16
