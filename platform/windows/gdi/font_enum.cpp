// EnumFonts: the faces of the fixed table that a device lists, each once, as
// the font of that face at 8 points on the device describes it.
#include <strings.h>

#include "font_faces.h"
#include "windows.h"

namespace {

// One face's answer from the callback; true to go on.
bool listFace(HDC hdc, const win16::gdi::FaceEntry &face, FONTENUMPROC proc, LPARAM lParam,
              int &answer) {
  LOGFONT lf{};
  lf.lfHeight = static_cast<int16_t>(-MulDiv(8, GetDeviceCaps(hdc, LOGPIXELSY), 72));
  lstrcpyn(lf.lfFaceName, face.name, LF_FACESIZE);
  const HFONT font = CreateFontIndirect(&lf);
  if (!font)
    return false;
  const HGDIOBJ old = SelectObject(hdc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  SelectObject(hdc, old);
  DeleteObject(font);
  LOGFONT described{};
  described.lfHeight = tm.tmHeight;
  described.lfWidth = tm.tmAveCharWidth;
  described.lfWeight = tm.tmWeight;
  described.lfItalic = tm.tmItalic;
  described.lfUnderline = tm.tmUnderlined;
  described.lfStrikeOut = tm.tmStruckOut;
  described.lfCharSet = tm.tmCharSet;
  described.lfPitchAndFamily = tm.tmPitchAndFamily;
  lstrcpyn(described.lfFaceName, face.name, LF_FACESIZE);
  answer = proc(&described, &tm, face.strikes96 ? RASTER_FONTTYPE : TRUETYPE_FONTTYPE, lParam);
  return answer != 0;
}

} // namespace

int WINAPI EnumFonts(HDC hdc, LPCSTR lpszFace, FONTENUMPROC lpFontFunc, LPARAM lParam) {
  if (!hdc || !lpFontFunc)
    return 0;
  size_t count = 0;
  const win16::gdi::FaceEntry *faces = win16::gdi::faceEntries(count);
  int answer = 0;
  for (size_t i = 0; i < count; ++i) {
    const win16::gdi::FaceEntry &face = faces[i];
    if (lpszFace ? strcasecmp(face.name, lpszFace) != 0 : face.substitute)
      continue;
    if (!listFace(hdc, face, lpFontFunc, lParam, answer))
      break;
  }
  return answer;
}
