#include "dialog_template.h"

namespace win16::dialog {
namespace {

class Reader {
public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }

  uint8_t byte() {
    if (pos_ >= bytes_.size()) {
      ok_ = false;
      return 0;
    }
    return bytes_[pos_++];
  }
  WORD word() {
    uint8_t lo = byte();
    return static_cast<WORD>(lo | byte() << 8);
  }
  DWORD dword() {
    WORD lo = word();
    return lo | static_cast<DWORD>(word()) << 16;
  }
  int16_t coordinate() { return static_cast<int16_t>(word()); }

  std::string text() {
    std::string out;
    for (;;) {
      uint8_t c = byte();
      if (!ok_ || c == 0)
        return out;
      out += static_cast<char>(c);
    }
  }
  // A text, or 0xFF and a resource number.
  TemplateText textOrNumber() {
    if (pos_ < bytes_.size() && bytes_[pos_] == 0xFF) {
      ++pos_;
      return {"", word()};
    }
    return {text(), std::nullopt};
  }
  RECT rect() {
    int16_t x = coordinate(), y = coordinate(), cx = coordinate(), cy = coordinate();
    return {x, y, static_cast<int16_t>(x + cx), static_cast<int16_t>(y + cy)};
  }
  void skip(size_t n) {
    if (n > bytes_.size() - pos_)
      ok_ = false;
    else
      pos_ += n;
  }

private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

std::string predefinedClass(uint8_t b) {
  static const char *const names[] = {"BUTTON",  "EDIT",      "STATIC",
                                      "LISTBOX", "SCROLLBAR", "COMBOBOX"};
  return b >= 0x80 && b <= 0x85 ? names[b - 0x80] : "";
}

} // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::span<const uint8_t> bytes) {
  Reader in(bytes);
  DialogTemplate t;
  t.style = in.dword();
  uint8_t count = in.byte();
  t.units = in.rect();
  t.menu = in.textOrNumber();
  t.className = in.text();
  t.caption = in.text();
  if (t.style & DS_SETFONT) {
    t.pointSize = in.word();
    t.faceName = in.text();
  }
  for (uint8_t i = 0; i < count && in.ok(); ++i) {
    ItemTemplate item;
    item.units = in.rect();
    item.id = static_cast<int16_t>(in.word());
    item.style = in.dword();
    uint8_t first = in.byte();
    if (first & 0x80) {
      item.className = predefinedClass(first);
    } else if (first != 0) {
      item.className = std::string(1, static_cast<char>(first)) + in.text();
    }
    item.text = in.textOrNumber();
    in.skip(in.byte());
    if (item.className.empty())
      return std::nullopt;
    t.items.push_back(std::move(item));
  }
  if (!in.ok())
    return std::nullopt;
  return t;
}

} // namespace win16::dialog
