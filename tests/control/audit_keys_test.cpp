// Keys the control takes: Enter and Space toggle after default processing
// and answer 0; Page Up and Page Down scroll a page first and answer what
// default processing answers; every other key is default processing only.
#include <gtest/gtest.h>

#include "desktop.h"
#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Keys : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    form().show();
    env().pumpMessages();
    SetFocus(hwnd());
    std::vector<std::string> texts;
    // Forty items leave room to scroll both ways from item 20, where the tests start.
    for (int i = 0; i < 40; ++i)
      texts.push_back("item " + std::to_string(i));
    addItems(texts);
  }
};

struct KeyRoute {
  const char *name;
  UINT vk;
  int scroll; // the self-sent WM_VSCROLL code, -1 for none
  bool toggles;
};

TEST_F(Keys, EachKeyTakesItsRouteAndGivesItsResult) {
  const KeyRoute routes[] = {
      {"Enter", VK_RETURN, -1, true},
      {"Space", VK_SPACE, -1, true},
      {"Page Up", VK_PRIOR, SB_PAGEUP, false},
      {"Page Down", VK_NEXT, SB_PAGEDOWN, false},
      {"Down arrow", VK_DOWN, -1, false},
      {"Home", VK_HOME, -1, false},
      {"F1", VK_F1, -1, false},
  };
  const LPARAM keyData = 0x00390001;
  for (const KeyRoute &r : routes) {
    SCOPED_TRACE(r.name);
    // Paging, arrows and Home move the position, so every route starts again from item 20.
    ASSERT_EQ(set("TopIndex", int64_t{20}), 0);
    ASSERT_EQ(set("ListIndex", int64_t{20}), 0);
    // Read anew for each route, because Enter and Space flip the same item and the second undoes
    // the first.
    const int64_t checked = number("ItemChecked", 20);
    platform::Trace::clear();
    platform::Trace::enable(true);
    const LRESULT result = send(WM_KEYDOWN, r.vk, keyData);
    platform::Trace::enable(false);

    const auto &entries = platform::Trace::entries();
    // The number of entries stands for "not found", as no entry has that index.
    size_t scroll = entries.size(), def = entries.size();
    int defaults = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      const platform::TraceEntry &e = entries[i];
      // The first scroll message is kept, so a later one cannot hide it from the order check.
      if (e.name == "SendMessage" && e.args[0] == hwnd() && e.args[1] == WM_VSCROLL &&
          scroll == entries.size())
        scroll = i;
      if (e.name == "VBDefControlProc" && e.args[2] == WM_KEYDOWN) {
        ++defaults;
        def = i;
        EXPECT_EQ(e.args[1], hwnd());
        EXPECT_EQ(e.args[3], static_cast<intptr_t>(r.vk));
        EXPECT_EQ(e.args[4], keyData);
      }
    }
    EXPECT_EQ(defaults, 1);
    ASSERT_LT(def, entries.size());
    if (r.scroll < 0) {
      EXPECT_EQ(scroll, entries.size()) << "no scrolling of its own";
    } else {
      // This also fails when no scroll was found: its index is then the number of entries, which
      // is above any valid one.
      ASSERT_LT(scroll, def) << "the page is scrolled before default processing";
      EXPECT_EQ(entries[scroll].args[2], r.scroll);
      EXPECT_EQ(entries[scroll].args[3], MAKELPARAM(hwnd(), 0));
    }
    // A toggling key answers 0 whatever default processing gave; for the others the traced result
    // must come through unchanged.
    EXPECT_EQ(result, r.toggles ? 0 : static_cast<LRESULT>(entries[def].result));
    EXPECT_EQ(number("ItemChecked", 20), r.toggles ? !checked : checked);
  }
}

TEST_F(Keys, PageUpScrollsBackAPageThenTheListBoxMovesTheSelection) {
  ASSERT_EQ(set("TopIndex", int64_t{20}), 0);
  ASSERT_EQ(set("ListIndex", int64_t{20}), 0);
  // A real stroke through the input queue, unlike the direct send above, needs the focus set in
  // SetUp. Both the page and the selection must end above item 20.
  win16::keyEvent(VK_PRIOR, true);
  win16::keyEvent(VK_PRIOR, false);
  env().pumpMessages();
  EXPECT_LT(number("TopIndex"), 20);
  EXPECT_LT(number("ListIndex"), 20);
}

} // namespace
} // namespace quindle_test
