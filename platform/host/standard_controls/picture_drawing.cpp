#include "standard_controls.h"

namespace vbhost::standard {

PictureSize pictureSize(HPIC hpic) {
  PIC pic{};
  if (!hpic || VBGetPic(hpic, &pic))
    return {};
  switch (pic.picType) {
  case PICTYPE_BITMAP: {
    BITMAP bm{};
    GetObject(pic.picData.bmp.hbitmap, sizeof bm, &bm);
    return {bm.bmWidth, bm.bmHeight};
  }
  case PICTYPE_ICON: return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
  default: return {};
  }
}

void drawPicture(HDC dc, HPIC hpic, int x, int y) {
  PIC pic{};
  if (!hpic || VBGetPic(hpic, &pic))
    return;
  if (pic.picType == PICTYPE_ICON) {
    DrawIcon(dc, x, y, pic.picData.icon.hicon);
    return;
  }
  if (pic.picType != PICTYPE_BITMAP)
    return; // a metafile is not played here
  const PictureSize size = pictureSize(hpic);
  HDC source = CreateCompatibleDC(dc);
  if (!source)
    return;
  HGDIOBJ old = SelectObject(source, pic.picData.bmp.hbitmap);
  BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

} // namespace vbhost::standard
