// Which requests re-lay the list out: every change of an item, a table entry,
// a check picture or a layout setting does, once; refusals, the list
// properties, Clear and the host's own properties do not.
#include <functional>

#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

// Counts relayouts from the message trace alone, so a request that changes a value but sends
// nothing counts as 0.
class Relayout : public QuindleTest {
protected:
  // The relayouts the action caused: the heights stored (or the count asked
  // for, on an empty list), then WM_SIZE. A scroll bar that comes or goes
  // sizes the window too, but not straight after the heights.
  int relayouts(const std::function<int()> &action, int &error) {
    // Cleared before recording starts, so messages from the set-up or from an earlier request are
    // not counted for this one.
    platform::Trace::clear();
    platform::Trace::enable(true);
    error = action();
    platform::Trace::enable(false);
    const std::vector<UINT> sent = messagesSentTo(hwnd());
    int count = 0;
    // Starts at 1 because each WM_SIZE is judged by the message just before it. Heights, heights,
    // WM_SIZE counts 1; a second WM_SIZE straight after that adds nothing.
    for (size_t i = 1; i < sent.size(); ++i)
      count +=
          sent[i] == WM_SIZE && (sent[i - 1] == LB_SETITEMHEIGHT || sent[i - 1] == LB_GETCOUNT);
    return count;
  }
};

// One row of the table. The action's return value is compared with error, so for a sent message
// such as WM_SETFONT that field holds the expected message result.
struct Request {
  const char *name;
  std::function<int()> action;
  int error;
  int relayouts;
};

// All rows act on one control in table order, so a row sees what earlier ones left. Three items
// become four with "d" and five with "e", position 9 stays past the end throughout, and Clear
// comes last because it empties the list.
TEST_F(Relayout, ExactlyTheChangesReLayTheListOut) {
  start();
  addItems({"a", "b", "c"});
  // Entry 1 of both tables is filled before anything is counted. The ItemFontIndex and
  // ItemPictureIndex rows point item 0 at it, and later rows give it values that differ from
  // these: bold goes from -1 to 0, the width from 8 to 6.
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  ASSERT_EQ(set("iPictureWidth", int64_t{8}, 1), 0);
  const vbhost::PictureValue bmp = bitmap(12, 14), ico = icon(), wmf = metafile();
  // Builds an action that runs later, in the loop. The inner lambda copies property, value and
  // index because these parameters are gone by then; capturing them by reference would leave it
  // dangling.
  auto setting = [this](const char *property, vbhost::Value value,
                        std::optional<int> index = std::nullopt) {
    return [this, property, value, index] { return set(property, value, index); };
  };
  // Refusals normally expect 0 relayouts, as with PictureHeight 257. The exception is
  // iPictureHeight 300, which returns 380 and still lays the list out once.
  const Request requests[] = {
      {"Tag", setting("Tag", std::string("t")), 0, 0},
      {"HelpContextID", setting("HelpContextID", int64_t{7}), 0, 0},
      {"LeftMargin", setting("LeftMargin", int64_t{1}), 0, 1},
      {"RightMargin", setting("RightMargin", int64_t{1}), 0, 1},
      {"Spacing", setting("Spacing", int64_t{1}), 0, 1},
      {"TextAlign", setting("TextAlign", int64_t{0}), 0, 1},
      {"PictureAlign", setting("PictureAlign", int64_t{2}), 0, 1},
      {"PictureWidth", setting("PictureWidth", int64_t{5}), 0, 1},
      {"PictureHeight", setting("PictureHeight", int64_t{5}), 0, 1},
      {"PictureChecked", setting("PictureChecked", bmp), 0, 1},
      {"PictureUnchecked", setting("PictureUnchecked", ico), 0, 1},
      {"refused margin", setting("LeftMargin", int64_t{-1}), 380, 0},
      {"refused picture size", setting("PictureHeight", int64_t{257}), 380, 0},
      {"refused check picture", setting("PictureChecked", wmf), 20000, 0},
      {"ItemForeColor", setting("ItemForeColor", int64_t{0xFF}, 0), 0, 1},
      {"ItemBackColor", setting("ItemBackColor", int64_t{0xFF00}, 0), 0, 1},
      {"ItemFontIndex", setting("ItemFontIndex", int64_t{1}, 0), 0, 1},
      {"ItemText", setting("ItemText", std::string("z"), 0), 0, 1},
      {"ItemPictureIndex", setting("ItemPictureIndex", int64_t{1}, 0), 0, 1},
      {"ItemChecked", setting("ItemChecked", int64_t{-1}, 0), 0, 1},
      {"ItemData", setting("ItemData", int64_t{5}, 0), 0, 1},
      {"refused font index", setting("ItemFontIndex", int64_t{3}, 0), 380, 0},
      {"refused text", setting("ItemText", std::string(256, 'x'), 0), 380, 0},
      {"missing item", setting("ItemData", int64_t{5}, 9), 381, 0},
      {"ListIndex", setting("ListIndex", int64_t{1}), 0, 0},
      {"TopIndex", setting("TopIndex", int64_t{1}), 0, 0},
      {"iFontBold", setting("iFontBold", int64_t{0}, 1), 0, 1},
      {"iFontItalic", setting("iFontItalic", int64_t{-1}, 1), 0, 1},
      {"iFontName", setting("iFontName", std::string("Arial"), 1), 0, 1},
      {"iFontSize", setting("iFontSize", int64_t{12}, 1), 0, 1},
      {"iFontStrikeThru", setting("iFontStrikeThru", int64_t{-1}, 1), 0, 1},
      {"iFontUnderline", setting("iFontUnderline", int64_t{-1}, 1), 0, 1},
      {"refused face name", setting("iFontName", std::string(32, 'f'), 1), 380, 0},
      {"iPicture", setting("iPicture", bmp, 1), 0, 1},
      {"refused entry picture", setting("iPicture", wmf, 1), 20000, 0},
      {"iPictureWidth", setting("iPictureWidth", int64_t{6}, 1), 0, 1},
      {"iPictureHeight", setting("iPictureHeight", int64_t{6}, 1), 0, 1},
      {"refused entry size, still laid out", setting("iPictureHeight", int64_t{300}, 1), 380, 1},
      {"AddItem", [this] { return addItem("d"); }, 0, 1},
      {"AddItem at a position", [this] { return addItem("e", 0); }, 0, 1},
      {"AddItem past the end", [this] { return addItem("f", 9); }, 381, 0},
      {"RemoveItem", [this] { return removeItem(0); }, 0, 1},
      {"RemoveItem past the end", [this] { return removeItem(9); }, 381, 0},
      {"WM_SETFONT", [this] { return static_cast<int>(send(WM_SETFONT, 0, 0)); }, 0, 1},
      {"Clear", [this] { return clear(); }, 0, 0},
  };
  for (const Request &r : requests) {
    SCOPED_TRACE(r.name);
    // No row expects -1, so an error that was never assigned cannot pass for a result.
    int error = -1;
    EXPECT_EQ(relayouts(r.action, error), r.relayouts);
    EXPECT_EQ(error, r.error);
  }
}

// With nothing selected the space key has no item to toggle, so the first press must cause no
// relayout. The same key after item 1 is selected must cause exactly one.
TEST_F(Relayout, ToggledChecksReLayTheListOutAndNothingSelectedDoesNot) {
  start();
  addItems({"a", "b"});
  int error = -1;
  EXPECT_EQ(relayouts([this] { return static_cast<int>(send(WM_KEYDOWN, VK_SPACE, 0)); }, error),
            0);
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  EXPECT_EQ(relayouts([this] { return static_cast<int>(send(WM_KEYDOWN, VK_SPACE, 0)); }, error),
            1);
  // Ties the relayout to a real toggle: the item was added unchecked and now reads 1.
  EXPECT_EQ(number("ItemChecked", 1), 1);
}

} // namespace
} // namespace quindle_test
