// Item storage: the texts, data and heights the list box keeps, and the
// searches over its strings.
#include <cstring>
#include <new>

#include "listbox.h"

namespace win16::listbox {
namespace {

// Upper case in the ANSI character set: ASCII letters and the accented
// letters of Latin-1.
unsigned char ansiUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z')
    return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xE0 && c != 0xF7 && c != 0xFF)
    return static_cast<unsigned char>(c - 0x20);
  return c;
}

// The order of the system's string comparison for sorted lists: hyphens and
// apostrophes count for nothing, case for nothing, and other punctuation and
// spaces come before digits, digits before letters.
int sortRank(unsigned char c) {
  const unsigned char upper = ansiUpper(c);
  if ((upper >= 'A' && upper <= 'Z') || upper >= 0xC0)
    return 0x300 + upper;
  if (c >= '0' && c <= '9')
    return 0x200 + c;
  return 0x100 + c;
}

bool countsForSort(char c) {
  return c != '-' && c != '\'';
}

int compareForSort(const char *a, const char *b) {
  for (;;) {
    while (*a && !countsForSort(*a))
      ++a;
    while (*b && !countsForSort(*b))
      ++b;
    if (!*a || !*b)
      return (*a ? 1 : 0) - (*b ? 1 : 0);
    const int d =
        sortRank(static_cast<unsigned char>(*a)) - sortRank(static_cast<unsigned char>(*b));
    if (d != 0)
      return d;
    ++a;
    ++b;
  }
}

bool equalIgnoringCase(std::string_view text, const char *other) {
  size_t i = 0;
  for (; other[i] != '\0'; ++i)
    if (i >= text.size() || ansiUpper(static_cast<unsigned char>(text[i])) !=
                                ansiUpper(static_cast<unsigned char>(other[i])))
      return false;
  return i == text.size();
}

bool startsWithIgnoringCase(std::string_view text, const char *prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() || ansiUpper(static_cast<unsigned char>(text[i])) !=
                                ansiUpper(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

// Callers read positions and the count as signed 16-bit numbers, so the list
// holds at most 32,767 items: every position and the count stay positive, and
// 0xFFFF (-1) is never a position.
constexpr size_t kMaxItems = 32767;
int position(WPARAM wParam) {
  return wParam;
}

} // namespace

bool ListBox::ownerDraw() const {
  return (style_ & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// An owner-draw list box without LBS_HASSTRINGS keeps the caller's value as
// the item's datum instead of a string.
bool ListBox::keepsStrings() const {
  return !ownerDraw() || (style_ & LBS_HASSTRINGS) != 0;
}

// A sorted list of strings places the item before the first that does not
// sort before it; any other list appends it.
LRESULT ListBox::addString(LPARAM text) {
  if (!keepsStrings() || !(style() & LBS_SORT))
    return insertString(0xFFFF, text);
  const int at = sortedPosition(text ? reinterpret_cast<const char *>(text) : "");
  return insertString(at == itemCount() ? 0xFFFF : static_cast<WPARAM>(at), text);
}

// Binary search: the items of a sorted list are in order.
int ListBox::sortedPosition(const char *text) const {
  int low = 0, high = itemCount();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (compareForSort(items_[middle].text.c_str(), text) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

// Inserts an item before `wParam` (-1 appends), asks its height and lays the
// list out again. The parent measures the item before anyone can set its datum.
LRESULT ListBox::insertString(WPARAM wParam, LPARAM text) {
  int index = wParam == 0xFFFF ? itemCount() : position(wParam);
  if (index > itemCount())
    return LB_ERR;
  if (items_.size() >= kMaxItems)
    return LB_ERRSPACE;
  Item item;
  try {
    if (!keepsStrings())
      item.data = static_cast<DWORD>(text);
    else if (text != 0)
      item.text = ItemText(reinterpret_cast<const char *>(text));
    if (items_.size() == items_.capacity())
      items_.reserve(items_.size() + items_.size() / 4 + 16); // grow by a quarter, not double
    if (!ownerDraw())
      marks_.reserve(items_.capacity()); // so that neither insertion below can fail
    items_.insert(items_.begin() + index, std::move(item));
    if (!ownerDraw())
      marks_.insert(marks_.begin() + index, 0);
  } catch (const std::bad_alloc &) {
    return LB_ERRSPACE;
  }
  if (selected_ >= index)
    ++selected_;
  if (caret_ >= index && itemCount() > 1)
    ++caret_;

  int height = measureNewItem(index);
  if (!alive_)
    return index;
  if (valid(index))
    items_[index].height = static_cast<BYTE>(height);
  updateScrollBar();
  invalidateAll();
  return index;
}

// The height of a new item: the parent's answer to WM_MEASUREITEM for owner
// draw (0 when it gives none), the font's line height otherwise. Clamped to
// what an item can hold. Owner draw asks for no device context here, so that
// inserting costs the parent's measurement alone.
int ListBox::measureNewItem(int index) {
  int height = 0;
  if (!ownerDraw()) {
    height = fontItemHeight();
  } else if (parent_ != 0) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = id_;
    mis.itemID = static_cast<UINT>(index);
    mis.itemWidth = static_cast<UINT>(clientWidth());
    mis.itemData = items_[index].data;
    SendMessage(parent_, WM_MEASUREITEM, id_, reinterpret_cast<LPARAM>(&mis));
    height = static_cast<int16_t>(mis.itemHeight);
  }
  return height < 0 ? 0 : (height > 255 ? 255 : height);
}

// Removes an item; the selection and caret follow the items they were on, the
// top index stays as it was (as measured), within the list that is left.
LRESULT ListBox::deleteString(WPARAM wParam) {
  int index = position(wParam);
  if (!valid(index))
    return LB_ERR;
  items_.erase(items_.begin() + index);
  if (!ownerDraw())
    marks_.erase(marks_.begin() + index);
  if (selected_ == index)
    selected_ = LB_ERR;
  else if (selected_ > index)
    --selected_;
  if (caret_ > index || caret_ >= itemCount())
    caret_ = caret_ > 0 ? caret_ - 1 : 0;
  setTop(top_);
  updateScrollBar();
  invalidateAll();
  return itemCount();
}

LRESULT ListBox::resetContent() {
  items_.clear();
  items_.shrink_to_fit();
  marks_.clear();
  marks_.shrink_to_fit();
  anchor_ = 0;
  selected_ = LB_ERR;
  caret_ = 0;
  top_ = 0;
  updateScrollBar();
  invalidateAll();
  return LB_OKAY;
}

// Copies the text with its terminating zero; the buffer must hold
// LB_GETTEXTLEN + 1 bytes, as on the real system.
LRESULT ListBox::getText(WPARAM wParam, LPARAM buffer) const {
  int index = position(wParam);
  if (!valid(index) || buffer == 0)
    return LB_ERR;
  char *out = reinterpret_cast<char *>(buffer);
  const Item &item = items_[index];
  if (!keepsStrings()) {
    memcpy(out, &item.data, sizeof item.data);
    return sizeof item.data;
  }
  const size_t length = item.text.size();
  memcpy(out, item.text.c_str(), length + 1);
  return static_cast<LRESULT>(length);
}

LRESULT ListBox::getTextLength(WPARAM wParam) const {
  int index = position(wParam);
  if (!valid(index))
    return LB_ERR;
  return keepsStrings() ? static_cast<LRESULT>(items_[index].text.size()) : sizeof(DWORD);
}

LRESULT ListBox::getItemData(WPARAM wParam) const {
  int index = position(wParam);
  return valid(index) ? static_cast<LRESULT>(items_[index].data) : LB_ERR;
}

LRESULT ListBox::setItemData(WPARAM wParam, LPARAM data) {
  int index = position(wParam);
  if (!valid(index))
    return LB_ERR;
  items_[index].data = static_cast<DWORD>(data);
  return LB_OKAY;
}

// An empty list answers the height a new item of its font would have.
LRESULT ListBox::getItemHeight(WPARAM wParam) const {
  if (itemCount() == 0)
    return fontItemHeight();
  int index = position(wParam);
  return valid(index) ? items_[index].height : LB_ERR;
}

// Stores a height without laying the list out: callers that change heights
// send WM_SIZE when they are done.
LRESULT ListBox::setItemHeight(WPARAM wParam, LPARAM height) {
  int index = position(wParam);
  LONG pixels = static_cast<LONG>(height);
  if (!valid(index) || pixels < 0 || pixels > 255)
    return LB_ERR;
  items_[index].height = static_cast<BYTE>(pixels);
  return LB_OKAY;
}

// The first item after `after` (-1: from the start), wrapping around, whose
// string starts with `prefix` regardless of case; for a list without strings
// the item whose datum equals it.
LRESULT ListBox::findString(WPARAM after, LPARAM prefix) const {
  int count = itemCount();
  if (count == 0)
    return LB_ERR;
  int start = position(after);
  start = start >= count ? 0 : start + 1;
  if (!keepsStrings()) {
    for (int k = 0; k < count; ++k) {
      int i = (start + k) % count;
      if (items_[i].data == static_cast<DWORD>(prefix))
        return i;
    }
    return LB_ERR;
  }
  // An empty prefix matches nothing.
  if (prefix == 0 || *reinterpret_cast<const char *>(prefix) == '\0')
    return LB_ERR;
  return findPrefix(start, reinterpret_cast<const char *>(prefix));
}

// The first item after `after` (-1: from the start), wrapping around, whose
// whole string equals `text` regardless of case.
LRESULT ListBox::findStringExact(WPARAM after, LPARAM text) const {
  const int count = itemCount();
  if (count == 0 || text == 0 || !keepsStrings())
    return findString(after, text);
  const int start = position(after) >= count ? 0 : position(after) + 1;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count;
    if (equalIgnoringCase(items_[i].text.view(), reinterpret_cast<const char *>(text)))
      return i;
  }
  return LB_ERR;
}

int ListBox::findPrefix(int start, const char *prefix) const {
  int count = itemCount();
  for (int k = 0; k < count; ++k) {
    int i = (start + k) % count;
    if (startsWithIgnoringCase(items_[i].text.view(), prefix))
      return i;
  }
  return LB_ERR;
}

} // namespace win16::listbox
