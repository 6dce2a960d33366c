// A new instance: its record's values, its colours and font, and the messages
// it leaves to the host's default processing untouched.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Creation : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
};

TEST_F(Creation, ANewControlHoldsItsCreationValues) {
  const std::pair<const char *, int64_t> values[] = {
      {"LeftMargin", 3},       {"RightMargin", 3},  {"Spacing", 2},          {"TextAlign", 1},
      {"PictureAlign", 1},     {"PictureWidth", 0}, {"PictureHeight", 0},    {"PictureChecked", 0},
      {"PictureUnchecked", 0}, {"ForeColor", 0},    {"BackColor", 0xFFFFFF}, {"ListCount", 0},
      {"ListIndex", -1},       {"TopIndex", 0},
  };
  for (const auto &[property, value] : values)
    EXPECT_EQ(number(property), value) << property;
}

TEST_F(Creation, TheFontGivenIsTheFontReported) {
  const LRESULT hostFont = send(WM_GETFONT, 0, 0);
  EXPECT_NE(hostFont, 0) << "the host gives every new control its font";
  EXPECT_EQ(send(WM_SETFONT, 0, 0), 0);
  EXPECT_EQ(send(WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(send(WM_SETFONT, static_cast<WPARAM>(hostFont), 1), 0);
  EXPECT_EQ(send(WM_GETFONT, 0, 0), hostFont);
}

// A font handle is 16 bits: one of 0x8000 or above is answered as it is, not
// sign-extended into a 32-bit number no font has.
TEST_F(Creation, AFontHandleWithItsTopBitSetIsReportedAsItIs) {
  HGDIOBJ brush = 0;
  for (int i = 0; i < 0x10000 && static_cast<WORD>(brush) < 0x7FFF; ++i) {
    brush = CreateSolidBrush(RGB(1, 2, 3)); // handles go round; the next one is higher
    ASSERT_NE(brush, 0);
    DeleteObject(brush);
  }
  LOGFONT lf{};
  lf.lfHeight = -16;
  lstrcpy(lf.lfFaceName, "Arial");
  const HFONT font = CreateFontIndirect(&lf);
  ASSERT_GE(static_cast<WORD>(font), 0x8000);
  const LRESULT hostFont = send(WM_GETFONT, 0, 0);
  EXPECT_EQ(send(WM_SETFONT, static_cast<WPARAM>(font), 0), 0);
  EXPECT_EQ(send(WM_GETFONT, 0, 0), static_cast<LRESULT>(font));
  send(WM_SETFONT, static_cast<WPARAM>(hostFont), 0);
  DeleteObject(font);
}

// A message the control does not take, or takes only in other cases, reaches
// default processing with its five arguments, and its result comes back.
struct PassThrough {
  const char *name;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

TEST_F(Creation, UntakenMessagesReachDefaultProcessingUnchanged) {
  addItems({"a", "b"});
  LONG place = 0;
  const PassThrough cases[] = {
      {"a message outside the table", WM_USER + 50, 7, 0x12345678},
      {"a key other than the four", WM_KEYDOWN, VK_DOWN, 0x00500001},
      {"a check of an unchecked property", VBM_CHECKPROPERTY, 31, 1},
      {"a read of a standard property", VBM_GETPROPERTY, 5, reinterpret_cast<LPARAM>(&place)},
      {"the popup of another property", VBM_INITPROPPOPUP, 31, 0},
      {"another list box notification", VBN_COMMAND, 0, MAKELPARAM(0, LBN_SELCANCEL)},
      {"a size the list box lays out", WM_SIZE, 0, MAKELPARAM(100, 80)},
  };
  for (const PassThrough &c : cases) {
    SCOPED_TRACE(c.name);
    platform::Trace::clear();
    platform::Trace::enable(true);
    const LRESULT result = send(c.msg, c.wParam, c.lParam);
    platform::Trace::enable(false);
    const auto &entries = platform::Trace::entries();
    size_t proc = 0;
    while (proc < entries.size() &&
           !(entries[proc].name == "ctlproc" && entries[proc].args[2] == (intptr_t)c.msg))
      ++proc;
    ASSERT_LT(proc, entries.size());
    size_t def = proc + 1;
    while (def < entries.size() && entries[def].name != "VBDefControlProc")
      ++def;
    ASSERT_LT(def, entries.size());
    EXPECT_EQ(entries[def].args, entries[proc].args);
    EXPECT_EQ(entries[proc].args[3], (intptr_t)c.wParam);
    EXPECT_EQ(entries[proc].args[4], c.lParam);
    EXPECT_EQ(entries[proc].result, entries[def].result);
    EXPECT_EQ(entries[proc].result, (intptr_t)(LONG)result);
  }
}

} // namespace
} // namespace quindle_test
