// The host's Clipboard object on the platform's clipboard: text as CF_TEXT,
// pictures as CF_BITMAP (each a copy the clipboard owns), with the host's
// format numbers: 1 text, 2 bitmap, 3 metafile, 8 DIB, 9 palette, &HBF00 link.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "value.h"

namespace quindle {

// GetText([format]), GetFormat(format), GetData([format]): "" or the empty
// picture when the clipboard holds nothing of that kind; 5 for a format the
// function does not take; 438 for anything else.
basic::Value clipboardFunction(const std::string &name, std::optional<int> format);
// Clear, SetText text[, format], SetData picture[, format].
void clipboardMethod(const std::string &name, const std::vector<basic::Value> &args);
// The text the clipboard holds, and whether it holds any (for --list).
bool clipboardHoldsText(std::string &text);
// Empties it: a run starts and ends so.
void clearClipboard();

// A run's clipboard: empty when it starts, emptied when it ends, so that a
// program never reads what another left, nor leaves anything behind.
class RunClipboard {
public:
  RunClipboard() { clearClipboard(); }
  ~RunClipboard() { clearClipboard(); }
  RunClipboard(const RunClipboard &) = delete;
  RunClipboard &operator=(const RunClipboard &) = delete;
};

} // namespace quindle
