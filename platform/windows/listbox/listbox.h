// The system list box "LISTBOX": single, multiple or extended selection,
// sorted or in the caller's order, in one column or in many side by side
// (LBS_MULTICOLUMN), items of variable height, drawn by the
// list box itself or by its parent (owner draw). One ListBox
// descriptor per window; the window procedure in listbox_proc.cpp hands each
// message to one of its routines.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "windows.h"

namespace win16::listbox {

// An item's string: a short one in the entry itself, a longer one in one
// allocation of its exact size (its pointer kept where the characters would
// be), so that a long list of short items takes no heap block per item.
class ItemText {
public:
  ItemText() { bytes_[0] = '\0'; }
  explicit ItemText(const char *text) { // throws std::bad_alloc
    const size_t n = std::strlen(text) + 1;
    if (n <= kInline) {
      std::memcpy(bytes_, text, n);
      return;
    }
    char *chars = new char[n];
    std::memcpy(chars, text, n);
    std::memcpy(bytes_, &chars, sizeof chars);
    onHeap_ = true;
  }
  ItemText(ItemText &&other) noexcept { take(other); }
  ItemText &operator=(ItemText &&other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~ItemText() { release(); }

  const char *c_str() const { return onHeap_ ? heapChars() : bytes_; }
  size_t size() const { return std::strlen(c_str()); }
  std::string_view view() const { return c_str(); }

private:
  static constexpr size_t kInline = 22; // 21 characters and the terminating zero
  char *heapChars() const {
    char *chars;
    std::memcpy(&chars, bytes_, sizeof chars);
    return chars;
  }
  void release() {
    if (onHeap_)
      delete[] heapChars();
    onHeap_ = false;
  }
  void take(ItemText &other) {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    onHeap_ = other.onHeap_;
    other.onHeap_ = false;
    other.bytes_[0] = '\0';
  }

  char bytes_[kInline];
  bool onHeap_ = false;
};

// One entry of the list: what the list box keeps per item and nothing more.
struct Item {
  ItemText text;   // the item's string (empty for owner draw without strings)
  BYTE height = 0; // pixels, 0..255
  DWORD data = 0;  // the 32-bit item datum
};
static_assert(sizeof(Item) == 28);

class ListBox {
public:
  ListBox(HWND hwnd, const CREATESTRUCT &cs);
  void onCreate(); // at WM_CREATE, once the descriptor is the window's

  // ---- item storage (listbox_items.cpp)
  LRESULT insertString(WPARAM position, LPARAM text);
  LRESULT addString(LPARAM text);
  LRESULT deleteString(WPARAM position);
  LRESULT resetContent();
  LRESULT getText(WPARAM position, LPARAM buffer) const;
  LRESULT getTextLength(WPARAM position) const;
  LRESULT getItemData(WPARAM position) const;
  LRESULT setItemData(WPARAM position, LPARAM data);
  LRESULT getItemHeight(WPARAM position) const;
  LRESULT setItemHeight(WPARAM position, LPARAM height);
  LRESULT findString(WPARAM after, LPARAM prefix) const;
  LRESULT findStringExact(WPARAM after, LPARAM text) const;
  LRESULT count() const { return static_cast<LRESULT>(items_.size()); }

  // ---- geometry and scrolling (listbox_layout.cpp)
  LRESULT getItemRect(WPARAM position, LPARAM rect) const;
  LRESULT getTopIndex() const { return top_; }
  LRESULT setTopIndex(WPARAM position);
  LRESULT onSize();
  void fitWholeItems();
  LRESULT onVScroll(WPARAM code, LPARAM position);

  // ---- multi-column lists (listbox_columns.cpp)
  LRESULT setColumnWidth(WPARAM width);
  LRESULT onHScroll(WPARAM code, LPARAM position);

  // ---- selection and input (listbox_input.cpp)
  LRESULT setCurSel(WPARAM position);
  LRESULT getCurSel() const { return selectsMany() ? caret_ : selected_; }
  LRESULT getSel(WPARAM position) const;

  // ---- multiple and extended selection (listbox_selection.cpp)
  LRESULT setSel(WPARAM select, LPARAM position);
  LRESULT getSelCount() const;
  LRESULT selectString(WPARAM after, LPARAM prefix);
  LRESULT setCaretIndex(WPARAM position);
  LRESULT getCaretIndex() const { return caret_; }
  LRESULT onLButtonDown(WPARAM keys, LPARAM point);
  LRESULT onMouseMove(LPARAM point);
  LRESULT onLButtonUp();
  LRESULT onLButtonDblClk(LPARAM point);
  LRESULT onKeyDown(WPARAM key);
  LRESULT onChar(WPARAM character);
  LRESULT onSetFocus();
  LRESULT onKillFocus();

  // ---- painting (listbox_paint.cpp)
  LRESULT onPaint();
  LRESULT onEraseBackground(HDC hdc);
  LRESULT onSetFont(WPARAM font, LPARAM redraw);
  LRESULT getFont() const { return font_; }
  LRESULT onEnable();

  // Called at WM_NCDESTROY: whatever runs on after a callback must stop.
  void markDestroyed() { alive_ = false; }

private:
  // Item look-ups.
  bool valid(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }
  int itemCount() const { return static_cast<int>(items_.size()); }
  bool ownerDraw() const;
  bool keepsStrings() const;
  int findPrefix(int start, const char *prefix) const;
  int sortedPosition(const char *text) const;
  // The styles now: the host sets LBS_SORT and the selection styles of a
  // plain list box it made before reading the form's values for it.
  DWORD style() const { return ownerDraw() ? style_ : GetWindowLong(hwnd_, GWL_STYLE); }
  int measureNewItem(int index);

  // Layout, derived on demand from the heights and the client rectangle.
  int clientHeight() const;
  int clientWidth() const;
  int fitsFrom(int first) const; // whole items from `first` that fit in one page
  int firstOfPageEndingAt(int last) const;
  int lastTop() const;          // the highest top index that leaves the last page full
  int wholeItemStep() const;    // the height the client is a multiple of, 0 for none
  int itemTop(int index) const; // relative to the client area
  RECT itemRect(int index) const;
  bool isVisible(int index) const;
  int itemAt(int x, int y) const; // the item under a client point, or -1
  void setTop(int top);
  void makeVisible(int index);
  void updateScrollBar();
  void invalidateAll();

  // Multi-column layout: every item one row high, a column as many rows as
  // the client holds, scrolled a column at a time.
  bool multiColumn() const { return (style() & LBS_MULTICOLUMN) != 0; }
  int rowHeight() const;
  int rowsPerColumn() const;
  int columnCount() const;
  int wholeColumns() const; // columns that show whole
  int columnOf(int index) const { return index / rowsPerColumn(); }
  RECT columnItemRect(int index) const;
  int columnItemAt(int x, int y) const;
  bool updateColumnBar(); // true when the bar was shown or hidden

  // Selection.
  bool selectsMany() const { return (style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  bool extended() const { return (style() & LBS_EXTENDEDSEL) != 0; }
  bool isSelected(int index) const {
    return selectsMany() ? valid(index) && marks_[index] != 0 : index == selected_;
  }
  void markRange(int from, int to, bool clearOthers);
  void clickMany(int index, WPARAM keys);
  void keyMany(int target, bool toggle);
  void moveSelection(int index, bool byUser);
  void moveCaret(int index);
  int pointedItem(LPARAM point) const;
  int pageStep() const;
  void notify(int code);

  // Drawing.
  UINT itemState(int index) const;
  UINT focusState(int index, bool shown) const;
  void drawItem(HDC hdc, int index, UINT action, UINT state);
  void drawNow(int index, UINT action, UINT state);
  void drawFocusNow(bool shown);
  void drawPlainItem(const DRAWITEMSTRUCT &dis);
  int fontItemHeight() const;

  HWND hwnd_;               // this list box
  HWND parent_;             // receives measure, draw, colour and command messages
  UINT id_;                 // the child id given at creation
  DWORD style_;             // LBS_ and WS_ styles at creation
  std::vector<Item> items_; // the list, in position order
  std::vector<BYTE> marks_; // plain lists: 1 for each item selected among many
  int anchor_ = 0;          // extended selection: where a Shift range starts
  int top_ = 0;             // first item shown
  int selected_ = LB_ERR;   // the selected item, LB_ERR when none
  int caret_ = 0;           // the item with the focus frame
  HFONT font_ = 0;          // WM_SETFONT's font, 0 for the system font
  int fixedHeight_ = 0;     // owner draw fixed: the item height at creation
  int columnWidth_ = 0;     // multi-column: pixels, the window's width until set
  bool focused_ = false;    // has the keyboard focus
  bool tracking_ = false;   // the mouse is captured after a button down
  bool inLayout_ = false;   // guards against WM_SIZE sent while laying out
  bool alive_ = true;       // false once the window is gone
};

} // namespace win16::listbox
