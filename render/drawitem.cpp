/* Owner drawing of one item: background, check picture, item picture, text,
   and the focus frame. Every object made here is deleted before the draw
   returns; nothing is kept from one draw to the next. */
#include "quindle.h"

/* Moves lprc->top for something iHeight high by an alignment: 0 top, 1
   middle, anything else bottom. Signed 16-bit arithmetic; the halving
   truncates toward zero, so a thing taller than the band rises above it. */
static void PLACEVERTICALLY(LPRECT lprc, BYTE cAlign, SHORT iHeight) {
  SHORT iExcess;

  if (cAlign == 0)
    return;
  iExcess = (SHORT)((SHORT)(lprc->bottom - lprc->top) - iHeight);
  if (cAlign == 1)
    lprc->top = (SHORT)(lprc->top + iExcess / 2);
  else
    lprc->top = (SHORT)(lprc->bottom - iHeight);
}

/* Draws a bitmap at (x, y), iWidth x iHeight, from a copy whose corner-
   connected areas of its top-left colour were filled with hBrush first. A
   copy or memory DC that cannot be made draws nothing. */
static void DRAWBITMAP(HDC hDC, int x, int y, SHORT iWidth, SHORT iHeight, HBITMAP hbitmap,
                       HBRUSH hBrush) {
  HBITMAP hBmpNew;
  HBITMAP hBmpOld;
  HDC hdcMem;
  BITMAP bmpNew;
  COLORREF rgbTransparent;

  hBmpNew = COPYBITMAP(hbitmap);
  if (!hBmpNew)
    return;
  bmpNew.bmWidth = 0;
  bmpNew.bmHeight = 0;
  GetObject(hBmpNew, sizeof(BITMAP), &bmpNew);
  hdcMem = CreateCompatibleDC(hDC);
  if (!hdcMem) {
    DeleteObject(hBmpNew);
    return;
  }
  hBmpOld = (HBITMAP)SelectObject(hdcMem, hBmpNew);
  rgbTransparent = GetPixel(hdcMem, 0, 0);
  if (hBrush) {
    /* Left selected: the brush is deleted by the caller after this DC. */
    SelectObject(hdcMem, hBrush);
    ExtFloodFill(hdcMem, 0, 0, rgbTransparent, FLOODFILLSURFACE);
    ExtFloodFill(hdcMem, bmpNew.bmWidth - 1, 0, rgbTransparent, FLOODFILLSURFACE);
    ExtFloodFill(hdcMem, 0, bmpNew.bmHeight - 1, rgbTransparent, FLOODFILLSURFACE);
    ExtFloodFill(hdcMem, bmpNew.bmWidth - 1, bmpNew.bmHeight - 1, rgbTransparent, FLOODFILLSURFACE);
  }
  BitBlt(hDC, x, y, iWidth, iHeight, hdcMem, 0, 0, SRCCOPY);
  SelectObject(hdcMem, hBmpOld);
  DeleteObject(hBmpNew);
  DeleteDC(hdcMem);
}

/* Draws a picture at the left and top of lprc: bitmaps iWidth x iHeight with
   their background made transparent, icons in their own size, every other
   type as nothing. */
static void DRAWPICTURE(HDC hDC, LPRECT lprc, LPPIC lpPic, SHORT iWidth, SHORT iHeight,
                        HBRUSH hBrush) {
  if (lpPic->picType == PICTYPE_BITMAP)
    DRAWBITMAP(hDC, lprc->left, lprc->top, iWidth, iHeight, lpPic->picData.bmp.hbitmap, hBrush);
  else if (lpPic->picType == PICTYPE_ICON)
    DrawIcon(hDC, lprc->left, lprc->top, lpPic->picData.icon.hicon);
}

/* The item's picture table entry: its picture and size. When the item has no
   index, the entry is missing or a block of it cannot be locked, Pic is of no
   type and the sizes are left as they are. */
static void GETITEMPICTURE(HGLOBAL hGbliPictureList, LPITEMSTRUCT lpItemInfo, LPPIC lpPic,
                           SHORT FAR *lpiPicWidth, SHORT FAR *lpiPicHeight) {
  HGLOBAL hGblLink;
  HGLOBAL hGblLinkInfo;
  LPLINKSTRUCT lpLink;
  LPIPICTURESTRUCT lpPictureInfo;

  lpPic->picType = 0;
  if (!lpItemInfo->fPictureIndexSet)
    return;
  hGblLink = GETLINK(hGbliPictureList, lpItemInfo->iPictureIndex);
  if (!hGblLink)
    return;
  lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);
  if (!lpLink)
    return;
  hGblLinkInfo = lpLink->hGblLinkInfo;
  lpPictureInfo = (LPIPICTURESTRUCT)GlobalLock(hGblLinkInfo);
  if (!lpPictureInfo) {
    GlobalUnlock(hGblLink);
    return;
  }
  VBGetPic(lpPictureInfo->hPic, lpPic);
  *lpiPicWidth = lpPictureInfo->iPictureWidth;
  *lpiPicHeight = lpPictureInfo->iPictureHeight;
  GlobalUnlock(hGblLinkInfo);
  GlobalUnlock(hGblLink);
}

/* The font an item's text is drawn in: its table entry's font when it has a
   font index (none when the entry is missing), else the control's default. */
static HFONT GETITEMFONT(LPQUINDLESTRUCT lpQuindleInfo, LPITEMSTRUCT lpItemInfo) {
  iFontStruct iFontInfo;

  if (!lpItemInfo->fFontIndexSet)
    return lpQuindleInfo->hFontDefault;
  if (!READLINKINFO(lpQuindleInfo->hGbliFontList, lpItemInfo->iFontIndex, &iFontInfo,
                    sizeof(iFontInfo)))
    return 0;
  return iFontInfo.hFont;
}

/* The whole item, left to right. rcItem is worked on in place and is left
   holding the text rectangle. */
static void DRAWENTIREITEM(HCTL hCtl, LPDRAWITEMSTRUCT lpDis) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  HDC hDC = lpDis->hDC;
  LPRECT lprcItem = &lpDis->rcItem;
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  COLORREF rgbForeColor;
  COLORREF rgbBackColor;
  HBRUSH hBrush = 0;
  RECT Rect;
  PIC Pic;
  SHORT iPicWidth = 0;
  SHORT iPicHeight = 0;
  HFONT hFont = 0;
  HFONT hFontOriginal = 0;
  SHORT iTextHeight;

  rgbForeColor = 0;
  rgbBackColor = 0;
  VBGetControlProperty(hCtl, IPROP_FORECOLOR, &rgbForeColor);
  VBGetControlProperty(hCtl, IPROP_BACKCOLOR, &rgbBackColor);

  if (LOCKITEM(lpDis->hwndItem, (SHORT)lpDis->itemID, &hGblItemInfo, &lpItemInfo) != ITEM_LOCKED)
    return;

  if (lpItemInfo->fForeColorSet)
    rgbForeColor = lpItemInfo->rgbForeColor;
  if (lpItemInfo->fBackColorSet)
    rgbBackColor = lpItemInfo->rgbBackColor;

  /* Only a plain selection is highlighted; with focus or disabled bits too it
     is drawn in its back colour. */
  hBrush = CreateSolidBrush(lpDis->itemState == ODS_SELECTED ? RGBCAPTION : rgbBackColor);
  if (hBrush)
    FillRect(hDC, lprcItem, hBrush);
  SetTextColor(hDC, rgbForeColor);
  SetBkColor(hDC, rgbBackColor);

  lprcItem->left = (SHORT)(lprcItem->left + lpQuindleInfo->iLeftMargin);
  lprcItem->right = (SHORT)(lprcItem->right - lpQuindleInfo->iRightMargin);

  /* Check column. */
  Pic.picType = 0;
  VBGetPic(lpItemInfo->fChecked ? lpQuindleInfo->hPicPictureChecked
                                : lpQuindleInfo->hPicPictureUnchecked,
           &Pic);
  Rect = *lprcItem;
  PLACEVERTICALLY(lprcItem, lpQuindleInfo->cPictureAlign, lpQuindleInfo->iPictureHeight);
  DRAWPICTURE(hDC, lprcItem, &Pic, lpQuindleInfo->iPictureWidth, lpQuindleInfo->iPictureHeight,
              hBrush);
  *lprcItem = Rect;
  /* Reserved for every item once either picture is set. */
  if (lpQuindleInfo->hPicPictureChecked || lpQuindleInfo->hPicPictureUnchecked)
    lprcItem->left =
        (SHORT)(lprcItem->left + lpQuindleInfo->iPictureWidth + lpQuindleInfo->iSpacing);

  /* Item picture column. */
  GETITEMPICTURE(lpQuindleInfo->hGbliPictureList, lpItemInfo, &Pic, &iPicWidth, &iPicHeight);
  Rect = *lprcItem;
  PLACEVERTICALLY(lprcItem, lpQuindleInfo->cPictureAlign, iPicHeight);
  DRAWPICTURE(hDC, lprcItem, &Pic, iPicWidth, iPicHeight, hBrush);
  if (hBrush)
    DeleteObject(hBrush);
  *lprcItem = Rect;
  if (iPicWidth)
    lprcItem->left = (SHORT)(lprcItem->left + lpQuindleInfo->iSpacing + iPicWidth);

  /* Text. */
  hFont = GETITEMFONT(lpQuindleInfo, lpItemInfo);
  if (hFont)
    hFontOriginal = (HFONT)SelectObject(hDC, hFont);
  if (lpQuindleInfo->cTextAlign != 0) {
    iTextHeight =
        (SHORT)HIWORD(GetTextExtent(hDC, lpItemInfo->szText, lstrlen(lpItemInfo->szText)));
    PLACEVERTICALLY(lprcItem, lpQuindleInfo->cTextAlign, iTextHeight);
  }
  SetBkMode(hDC, TRANSPARENT);
  DrawText(hDC, lpItemInfo->szText, lstrlen(lpItemInfo->szText), lprcItem, 0);
  if (hFontOriginal)
    SelectObject(hDC, hFontOriginal);

  GlobalUnlock(hGblItemInfo);
}

/* VBN_DRAWITEM: the list box asks for an item, its selection or its focus
   frame. The action is one value, not a set of bits. Always 0. */
LONG FAR PASCAL DRAWITEM(HCTL hCtl, HWND hWnd, LPARAM lParam) {
  LPDRAWITEMSTRUCT lpDis = (LPDRAWITEMSTRUCT)lParam;

  (void)hWnd;
  switch (lpDis->itemAction) {
  case ODA_DRAWENTIRE:
  case ODA_SELECT: DRAWENTIREITEM(hCtl, lpDis); break;
  case ODA_FOCUS:
    /* An inverting frame: the next request takes it away again. */
    DrawFocusRect(lpDis->hDC, &lpDis->rcItem);
    break;
  default: break;
  }
  return 0;
}
