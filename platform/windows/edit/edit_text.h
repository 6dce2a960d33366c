// The text of a single-line edit and what editing does to it: the caret, the
// anchor of the selection, and the most characters it may hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win16::edit {

// The most an edit holds: a text that can still be read back whole through
// WM_GETTEXT, whose buffer size travels in 16 bits with room for the NUL.
constexpr size_t kCapacity = 0xFFFE;
// The limit before EM_LIMITTEXT is sent.
constexpr size_t kDefaultLimit = 30000;

enum class Motion { Left, Right, Home, End };

class EditText {
public:
  const std::string &text() const { return text_; }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }
  size_t limit() const { return limit_; }

  // Replaces the whole text, caret at its start; false (nothing changed)
  // when it is longer than the edit can hold.
  bool assign(std::string_view text);
  // The selection from anchor to caret, each clamped to the text.
  void select(size_t anchor, size_t caret);
  // 0 means as much as the edit can hold.
  void setLimit(size_t limit);
  // Replaces the selection with as much of s as the limit leaves room for;
  // answers how much of s went in (all of it unless the limit cut it).
  size_t replaceSelection(std::string_view s);
  // Backspace (forward false) and Delete: the selection, or one character.
  bool erase(bool forward);
  void move(Motion motion, bool extend);

private:
  std::string text_;
  size_t caret_ = 0, anchor_ = 0;
  size_t limit_ = kDefaultLimit;
};

} // namespace win16::edit
