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

// A bitmap in a memory device context for the time of a copy.
template <typename Copy> void fromBitmap(HDC dc, HBITMAP bitmap, Copy copy) {
  HDC source = CreateCompatibleDC(dc);
  if (!source)
    return;
  HGDIOBJ old = SelectObject(source, bitmap);
  copy(source);
  SelectObject(source, old);
  DeleteDC(source);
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
  fromBitmap(dc, pic.picData.bmp.hbitmap,
             [&](HDC source) { BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY); });
}

void stretchPicture(HDC dc, HPIC hpic, const RECT &to) {
  PIC pic{};
  if (!hpic || VBGetPic(hpic, &pic) || pic.picType != PICTYPE_BITMAP) {
    drawPicture(dc, hpic, to.left, to.top);
    return;
  }
  const PictureSize size = pictureSize(hpic);
  fromBitmap(dc, pic.picData.bmp.hbitmap, [&](HDC source) {
    StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source, 0, 0, size.cx,
               size.cy, SRCCOPY);
  });
}

void freePicture(HPIC &hpic) {
  VBFreePic(hpic);
  hpic = 0;
}

} // namespace vbhost::standard
