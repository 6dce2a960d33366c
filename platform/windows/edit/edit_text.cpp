#include "edit_text.h"

#include <algorithm>

namespace win16::edit {

bool EditText::assign(std::string_view text) {
  if (text.size() > kCapacity)
    return false;
  text_.assign(text);
  caret_ = anchor_ = 0;
  return true;
}

void EditText::select(size_t anchor, size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
}

void EditText::setLimit(size_t limit) {
  limit_ = limit == 0 ? kCapacity : std::min(limit, kCapacity);
}

size_t EditText::replaceSelection(std::string_view s) {
  const size_t start = selectionStart(), end = selectionEnd();
  const size_t kept = text_.size() - (end - start);
  const size_t room = kept < limit_ ? limit_ - kept : 0;
  const size_t taken = std::min(s.size(), room);
  text_.replace(start, end - start, s.substr(0, taken));
  caret_ = anchor_ = start + taken;
  return taken;
}

bool EditText::erase(bool forward) {
  if (!hasSelection()) {
    if (forward ? caret_ >= text_.size() : caret_ == 0)
      return false;
    anchor_ = forward ? caret_ + 1 : caret_ - 1;
  }
  replaceSelection({});
  return true;
}

void EditText::move(Motion motion, bool extend) {
  size_t to = caret_;
  switch (motion) {
  // A step from the caret, wherever the selection's other end is; without
  // Shift the selection goes.
  case Motion::Left:
    if (to > 0)
      --to;
    break;
  case Motion::Right:
    if (to < text_.size())
      ++to;
    break;
  case Motion::Home: to = 0; break;
  case Motion::End: to = text_.size(); break;
  }
  caret_ = to;
  if (!extend)
    anchor_ = to;
}

} // namespace win16::edit
