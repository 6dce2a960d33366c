// Painting: the background in the parent's colour, then one draw request per
// visible item, owner-drawn by the parent or drawn here for plain lists.
#include "listbox.h"

namespace win16::listbox {

// The height of one line of the list box's font in a DC that has it selected.
static int lineHeight(HDC hdc) {
  TEXTMETRIC tm{};
  if (!GetTextMetrics(hdc, &tm))
    return 0;
  return tm.tmHeight;
}

// An item one line of the font high, as far as an item's height goes (255).
int ListBox::fontItemHeight() const {
  HDC hdc = GetDC(hwnd_);
  if (hdc == 0)
    return 0;
  HGDIOBJ old = font_ ? SelectObject(hdc, font_) : 0;
  int height = lineHeight(hdc);
  if (old)
    SelectObject(hdc, old);
  ReleaseDC(hwnd_, hdc);
  return height > 255 ? 255 : height;
}

// The item's state for drawing it whole or its selection: selected, greyed
// when disabled. The focus is never part of it; its frame has requests of
// its own.
UINT ListBox::itemState(int index) const {
  UINT state = 0;
  if (isSelected(index))
    state |= ODS_SELECTED;
  if (!IsWindowEnabled(hwnd_))
    state |= ODS_DISABLED;
  return state;
}

// The state of a focus frame request: the item's state, with ODS_FOCUS when
// the frame is to show.
UINT ListBox::focusState(int index, bool shown) const {
  UINT state = index < 0 ? 0 : itemState(index);
  return shown ? state | ODS_FOCUS : state;
}

// One draw request. Index -1 is the focus frame of an empty list, one font
// line high at the top.
void ListBox::drawItem(HDC hdc, int index, UINT action, UINT state) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = id_;
  dis.itemID = static_cast<UINT>(index);
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = hwnd_;
  dis.hDC = hdc;
  if (index < 0) {
    dis.rcItem =
        RECT{0, 0, static_cast<int16_t>(clientWidth()), static_cast<int16_t>(lineHeight(hdc))};
  } else {
    dis.rcItem = itemRect(index);
    dis.itemData = items_[index].data;
  }
  if (ownerDraw()) {
    if (parent_ != 0)
      SendMessage(parent_, WM_DRAWITEM, id_, reinterpret_cast<LPARAM>(&dis));
  } else {
    drawPlainItem(dis);
  }
}

// A plain list's item: its text on the highlight when selected; the focus
// frame alone for ODA_FOCUS.
void ListBox::drawPlainItem(const DRAWITEMSTRUCT &dis) {
  RECT rc = dis.rcItem;
  if (dis.itemAction == ODA_FOCUS) {
    DrawFocusRect(dis.hDC, &rc);
    return;
  }
  bool selected = (dis.itemState & ODS_SELECTED) != 0;
  HBRUSH brush = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (brush) {
    FillRect(dis.hDC, &rc, brush);
    DeleteObject(brush);
  }
  COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  if (dis.itemState & ODS_DISABLED)
    text = GetSysColor(COLOR_GRAYTEXT);
  COLORREF oldText = SetTextColor(dis.hDC, text);
  int oldMode = SetBkMode(dis.hDC, TRANSPARENT);
  const ItemText &s = items_[dis.itemID].text;
  const size_t size = s.size();
  int length = size > 0x7FFF ? 0x7FFF : static_cast<int>(size);
  DrawText(dis.hDC, s.c_str(), length, &rc, DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(dis.hDC, oldMode);
  SetTextColor(dis.hDC, oldText);
}

// Draws one item at once, outside WM_PAINT (a selection or focus change).
void ListBox::drawNow(int index, UINT action, UINT state) {
  if (index >= 0 && !isVisible(index))
    return;
  HDC hdc = GetDC(hwnd_);
  if (hdc == 0)
    return;
  HGDIOBJ old = font_ ? SelectObject(hdc, font_) : 0;
  drawItem(hdc, index, action, state);
  if (old)
    SelectObject(hdc, old);
  ReleaseDC(hwnd_, hdc);
}

// The focus frame on the caret item, or on the empty list's first line,
// shown or taken away.
void ListBox::drawFocusNow(bool shown) {
  int index = itemCount() == 0 ? -1 : caret_;
  drawNow(index, ODA_FOCUS, focusState(index, shown));
}

// WM_PAINT: the background comes from WM_ERASEBKGND inside BeginPaint; then
// every item with a pixel in the update rectangle, from the top item down, and
// the focus frame last.
LRESULT ListBox::onPaint() {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd_, &ps);
  if (hdc == 0) {
    ValidateRect(hwnd_, nullptr); // no DC to paint with: do not ask again and again
    return 0;
  }
  HGDIOBJ old = font_ ? SelectObject(hdc, font_) : 0;
  if (multiColumn()) {
    for (int i = top_; alive_ && isVisible(i); ++i) {
      const RECT r = itemRect(i);
      if (r.top < ps.rcPaint.bottom && r.bottom > ps.rcPaint.top && r.left < ps.rcPaint.right &&
          r.right > ps.rcPaint.left)
        drawItem(hdc, i, ODA_DRAWENTIRE, itemState(i));
    }
  }
  int limit = multiColumn() ? 0 : clientHeight();
  int y = 0;
  for (int i = top_; alive_ && i < itemCount() && y < limit; ++i) {
    int height = items_[i].height;
    bool touches = height > 0 && y < ps.rcPaint.bottom && y + height > ps.rcPaint.top;
    y += height;
    if (touches)
      drawItem(hdc, i, ODA_DRAWENTIRE, itemState(i));
  }
  if (alive_ && focused_) {
    if (itemCount() == 0)
      drawItem(hdc, -1, ODA_FOCUS, focusState(-1, true));
    else if (isVisible(caret_))
      drawItem(hdc, caret_, ODA_FOCUS, focusState(caret_, true));
  }
  if (old)
    SelectObject(hdc, old);
  EndPaint(hwnd_, &ps);
  return 0;
}

// The whole client in the brush the parent gives for list boxes; when it
// gives none, in the system's default for them, the window colour.
LRESULT ListBox::onEraseBackground(HDC hdc) {
  LPARAM kind = MAKELPARAM(hwnd_, CTLCOLOR_LISTBOX);
  HBRUSH brush = 0;
  if (parent_ != 0)
    brush = static_cast<HBRUSH>(SendMessage(parent_, WM_CTLCOLOR, hdc, kind));
  if (brush == 0)
    brush = static_cast<HBRUSH>(DefWindowProc(hwnd_, WM_CTLCOLOR, hdc, kind));
  HBRUSH own = brush ? 0 : CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  RECT rc{};
  GetClientRect(hwnd_, &rc);
  if (brush || own)
    FillRect(hdc, &rc, brush ? brush : own);
  if (own)
    DeleteObject(own);
  return 1;
}

// A plain list's items are one line of the font high, so they follow it.
LRESULT ListBox::onSetFont(WPARAM font, LPARAM redraw) {
  font_ = font;
  if (!ownerDraw()) {
    BYTE height = static_cast<BYTE>(fontItemHeight());
    for (Item &item : items_)
      item.height = height;
    updateScrollBar();
    setTop(top_);
  }
  if (LOWORD(redraw))
    invalidateAll();
  return 0;
}

LRESULT ListBox::onEnable() {
  invalidateAll();
  return 0;
}

} // namespace win16::listbox
