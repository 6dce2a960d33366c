#include "declare_exports.h"

#include <cctype>
#include <strings.h>

#include "windows.h"

namespace basic {

namespace {

LPCSTR text(intptr_t w) {
  return reinterpret_cast<LPCSTR>(w);
}
LPSTR buffer(intptr_t w) {
  return reinterpret_cast<LPSTR>(w);
}
HANDLE handle(intptr_t w) {
  return static_cast<HANDLE>(w);
}
UINT word(intptr_t w) {
  return static_cast<UINT>(w);
}
int integer(intptr_t w) {
  return static_cast<int16_t>(w);
}

// Each row calls the export with its arguments in their declared kinds.
const Export kExports[] = {
    // KERNEL
    {"KERNEL", "GetPrivateProfileString", 6,
     [](const intptr_t *a) -> intptr_t {
       return GetPrivateProfileString(text(a[0]), text(a[1]), text(a[2]), buffer(a[3]),
                                      integer(a[4]), text(a[5]));
     }},
    {"KERNEL", "GetPrivateProfileInt", 4,
     [](const intptr_t *a) -> intptr_t {
       return GetPrivateProfileInt(text(a[0]), text(a[1]), integer(a[2]), text(a[3]));
     }},
    {"KERNEL", "WritePrivateProfileString", 4,
     [](const intptr_t *a) -> intptr_t {
       return WritePrivateProfileString(text(a[0]), text(a[1]), text(a[2]), text(a[3]));
     }},
    {"KERNEL", "GetProfileString", 5,
     [](const intptr_t *a) -> intptr_t {
       return GetProfileString(text(a[0]), text(a[1]), text(a[2]), buffer(a[3]), integer(a[4]));
     }},
    {"KERNEL", "GetProfileInt", 3,
     [](const intptr_t *a) -> intptr_t {
       return GetProfileInt(text(a[0]), text(a[1]), integer(a[2]));
     }},
    {"KERNEL", "WriteProfileString", 3,
     [](const intptr_t *a) -> intptr_t {
       return WriteProfileString(text(a[0]), text(a[1]), text(a[2]));
     }},
    {"KERNEL", "GetWindowsDirectory", 2,
     [](const intptr_t *a) -> intptr_t { return GetWindowsDirectory(buffer(a[0]), word(a[1])); }},
    {"KERNEL", "GetSystemDirectory", 2,
     [](const intptr_t *a) -> intptr_t { return GetSystemDirectory(buffer(a[0]), word(a[1])); }},
    {"KERNEL", "lstrlen", 1, [](const intptr_t *a) -> intptr_t { return lstrlen(text(a[0])); }},
    {"KERNEL", "lstrcpy", 2,
     [](const intptr_t *a) -> intptr_t {
       return reinterpret_cast<intptr_t>(lstrcpy(buffer(a[0]), text(a[1])));
     }},
    {"KERNEL", "MulDiv", 3,
     [](const intptr_t *a) -> intptr_t {
       return MulDiv(integer(a[0]), integer(a[1]), integer(a[2]));
     }},
    // USER
    {"USER", "SendMessage", 4,
     [](const intptr_t *a) -> intptr_t {
       return SendMessage(handle(a[0]), word(a[1]), static_cast<WPARAM>(a[2]), a[3]);
     }},
    {"USER", "PostMessage", 4,
     [](const intptr_t *a) -> intptr_t {
       return PostMessage(handle(a[0]), word(a[1]), static_cast<WPARAM>(a[2]), a[3]);
     }},
    {"USER", "GetTickCount", 0, [](const intptr_t *) -> intptr_t { return GetTickCount(); }},
    {"USER", "GetSystemMetrics", 1,
     [](const intptr_t *a) -> intptr_t { return GetSystemMetrics(integer(a[0])); }},
    {"USER", "GetSysColor", 1,
     [](const intptr_t *a) -> intptr_t { return static_cast<LONG>(GetSysColor(integer(a[0]))); }},
    {"USER", "GetFocus", 0, [](const intptr_t *) -> intptr_t { return GetFocus(); }},
    {"USER", "SetFocus", 1, [](const intptr_t *a) -> intptr_t { return SetFocus(handle(a[0])); }},
    {"USER", "GetActiveWindow", 0, [](const intptr_t *) -> intptr_t { return GetActiveWindow(); }},
    {"USER", "GetParent", 1, [](const intptr_t *a) -> intptr_t { return GetParent(handle(a[0])); }},
    {"USER", "IsWindow", 1, [](const intptr_t *a) -> intptr_t { return IsWindow(handle(a[0])); }},
    {"USER", "GetWindowText", 3,
     [](const intptr_t *a) -> intptr_t {
       return GetWindowText(handle(a[0]), buffer(a[1]), integer(a[2]));
     }},
    {"USER", "SetWindowText", 2,
     [](const intptr_t *a) -> intptr_t {
       SetWindowText(handle(a[0]), text(a[1]));
       return 0;
     }},
    {"USER", "GetDoubleClickTime", 0,
     [](const intptr_t *) -> intptr_t { return GetDoubleClickTime(); }},
    {"USER", "GetKeyState", 1,
     [](const intptr_t *a) -> intptr_t { return GetKeyState(integer(a[0])); }},
    {"USER", "MessageBeep", 1,
     [](const intptr_t *a) -> intptr_t {
       MessageBeep(word(a[0]));
       return 0;
     }},
    {"USER", "GetDC", 1, [](const intptr_t *a) -> intptr_t { return GetDC(handle(a[0])); }},
    {"USER", "ReleaseDC", 2,
     [](const intptr_t *a) -> intptr_t { return ReleaseDC(handle(a[0]), handle(a[1])); }},
    // GDI
    {"GDI", "BitBlt", 9,
     [](const intptr_t *a) -> intptr_t {
       return BitBlt(handle(a[0]), integer(a[1]), integer(a[2]), integer(a[3]), integer(a[4]),
                     handle(a[5]), integer(a[6]), integer(a[7]), static_cast<DWORD>(a[8]));
     }},
    {"GDI", "StretchBlt", 11,
     [](const intptr_t *a) -> intptr_t {
       return StretchBlt(handle(a[0]), integer(a[1]), integer(a[2]), integer(a[3]), integer(a[4]),
                         handle(a[5]), integer(a[6]), integer(a[7]), integer(a[8]), integer(a[9]),
                         static_cast<DWORD>(a[10]));
     }},
    {"GDI", "PatBlt", 6,
     [](const intptr_t *a) -> intptr_t {
       return PatBlt(handle(a[0]), integer(a[1]), integer(a[2]), integer(a[3]), integer(a[4]),
                     static_cast<DWORD>(a[5]));
     }},
    {"GDI", "CreateCompatibleDC", 1,
     [](const intptr_t *a) -> intptr_t { return CreateCompatibleDC(handle(a[0])); }},
    {"GDI", "DeleteDC", 1, [](const intptr_t *a) -> intptr_t { return DeleteDC(handle(a[0])); }},
    {"GDI", "CreateCompatibleBitmap", 3,
     [](const intptr_t *a) -> intptr_t {
       return CreateCompatibleBitmap(handle(a[0]), integer(a[1]), integer(a[2]));
     }},
    {"GDI", "CreateBitmap", 5,
     [](const intptr_t *a) -> intptr_t {
       return CreateBitmap(integer(a[0]), integer(a[1]), word(a[2]), word(a[3]),
                           reinterpret_cast<const void *>(a[4]));
     }},
    {"GDI", "SelectObject", 2,
     [](const intptr_t *a) -> intptr_t { return SelectObject(handle(a[0]), handle(a[1])); }},
    {"GDI", "DeleteObject", 1,
     [](const intptr_t *a) -> intptr_t { return DeleteObject(handle(a[0])); }},
    {"GDI", "SetBkColor", 2,
     [](const intptr_t *a) -> intptr_t {
       return static_cast<LONG>(SetBkColor(handle(a[0]), static_cast<COLORREF>(a[1])));
     }},
    {"GDI", "SetTextColor", 2,
     [](const intptr_t *a) -> intptr_t {
       return static_cast<LONG>(SetTextColor(handle(a[0]), static_cast<COLORREF>(a[1])));
     }},
    {"GDI", "GetPixel", 3,
     [](const intptr_t *a) -> intptr_t {
       return static_cast<LONG>(GetPixel(handle(a[0]), integer(a[1]), integer(a[2])));
     }},
    {"GDI", "SetPixel", 4,
     [](const intptr_t *a) -> intptr_t {
       return static_cast<LONG>(
           SetPixel(handle(a[0]), integer(a[1]), integer(a[2]), static_cast<COLORREF>(a[3])));
     }},
    // MMSYSTEM
    {"MMSYSTEM", "sndPlaySound", 2,
     [](const intptr_t *a) -> intptr_t { return sndPlaySound(text(a[0]), word(a[1])); }},
};

} // namespace

std::string platformModule(const std::string &library) {
  std::string name;
  for (char c : library)
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char *extension : {".EXE", ".DLL"})
    if (name.size() > 4 && name.compare(name.size() - 4, 4, extension) == 0)
      name.resize(name.size() - 4);
  for (const char *module : {"KERNEL", "USER", "GDI", "MMSYSTEM"})
    if (name == module)
      return name;
  return "";
}

const Export *findExport(const std::string &module, const std::string &name) {
  for (const Export &e : kExports)
    if (module == e.module && strcasecmp(name.c_str(), e.name) == 0)
      return &e;
  return nullptr;
}

} // namespace basic
