#include "text_selection.h"

#include <algorithm>
#include <string>

#include "../error_messages.h"
#include "../host_strings.h"

namespace vbhost::standard {
namespace {

constexpr auto RunTime = PF_fGetMsg | PF_fSetMsg | PF_fNoShow;

struct Selection {
  LONG start, end, length;
};

Selection selection(HWND hwnd) {
  const auto sel = static_cast<DWORD>(SendMessage(hwnd, EM_GETSEL, 0, 0));
  const auto length = static_cast<LONG>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
  return {LOWORD(sel), HIWORD(sel), length};
}

void select(HWND hwnd, LONG start, LONG end) {
  const LONG length = selection(hwnd).length;
  start = std::clamp<LONG>(start, 0, length);
  end = std::clamp<LONG>(end, start, length);
  SendMessage(hwnd, EM_SETSEL, 0, MAKELPARAM(start, end));
}

std::string selectedText(HWND hwnd) {
  const Selection s = selection(hwnd);
  const std::string text = windowText(hwnd);
  return text.substr(std::min<size_t>(static_cast<size_t>(s.start), text.size()),
                     static_cast<size_t>(s.end - s.start));
}

} // namespace

const PROPINFO SelStartProperty = {"SelStart", DT_LONG | RunTime, 0, 0, 0, nullptr, 0};
const PROPINFO SelLengthProperty = {"SelLength", DT_LONG | RunTime, 0, 0, 0, nullptr, 0};
const PROPINFO SelTextProperty = {"SelText", DT_HSZ | RunTime, 0, 0, 0, nullptr, 0};

LONG getSelection(HWND edit, SelectionPart part, LONG *out) {
  const Selection s = selection(edit);
  switch (part) {
  case SelectionPart::Start: *out = s.start; return 0;
  case SelectionPart::Length: *out = s.end - s.start; return 0;
  default: {
    const HSZ text = VBCreateHsz(0, selectedText(edit).c_str());
    if (!text)
      return err::OutOfMemory;
    *out = static_cast<LONG>(text);
    return 0;
  }
  }
}

LONG setSelection(HWND edit, SelectionPart part, LPARAM value) {
  const auto n = static_cast<LONG>(value);
  const Selection s = selection(edit);
  switch (part) {
  case SelectionPart::Start:
    if (n < 0)
      return err::InvalidValue;
    select(edit, n, n);
    return 0;
  case SelectionPart::Length:
    if (n < 0)
      return err::InvalidValue;
    // The selection ends at the text's end, however long it is asked to be.
    select(edit, s.start, s.start + std::min(n, s.length - s.start));
    return 0;
  default: SendMessage(edit, EM_REPLACESEL, 0, value); return 0;
  }
}

} // namespace vbhost::standard
