// The control's layout properties and the item and list properties.
#include <gtest/gtest.h>

#include "desktop.h"
#include "quindle_control.h"
#include "surface.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Properties : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
};

// One assignment and the Basic error it must return: 0 for success, 380 for an invalid property
// value.
struct Bound {
  const char *property;
  int64_t value;
  int error;
};

TEST_F(Properties, MarginsSpacingAndPictureSizesAreChecked) {
  // The upper limit of the margins and the spacing is the system's icon height, read here so that
  // the cases follow it. With a height of 32, LeftMargin accepts 32 and refuses 33.
  const int64_t icon = GetSystemMetrics(SM_CYICON);
  const Bound bounds[] = {
      {"LeftMargin", 0, 0},        {"LeftMargin", icon, 0},    {"LeftMargin", icon + 1, 380},
      {"LeftMargin", -1, 380},     {"RightMargin", icon, 0},   {"RightMargin", -1, 380},
      {"Spacing", icon, 0},        {"Spacing", icon + 1, 380}, {"PictureWidth", -1, 0},
      {"PictureWidth", 256, 0},    {"PictureWidth", -2, 380},  {"PictureWidth", 257, 380},
      {"PictureHeight", -1, 0},    {"PictureHeight", 256, 0},  {"PictureHeight", -2, 380},
      {"PictureHeight", 257, 380},
  };
  for (const Bound &b : bounds) {
    SCOPED_TRACE(std::string(b.property) + " " + std::to_string(b.value));
    // Every case starts from 1, a value all these properties accept. A refused assignment must
    // then still read 1, which shows that the error left the old value in place.
    ASSERT_EQ(set(b.property, int64_t{1}), 0);
    EXPECT_EQ(set(b.property, b.value), b.error);
    EXPECT_EQ(number(b.property), b.error ? 1 : b.value);
  }
}

TEST_F(Properties, ACheckPictureBringsItsSize) {
  // The width is taken over whole, although assigning 257 to PictureWidth directly is refused,
  // while the height stops at 256.
  ASSERT_EQ(set("PictureChecked", bitmap(300, 300)), 0);
  EXPECT_EQ(number("PictureWidth"), 300);
  EXPECT_EQ(number("PictureHeight"), 256);
  // Either check picture sets the shared size, so the one assigned last decides it.
  ASSERT_EQ(set("PictureUnchecked", icon()), 0);
  EXPECT_EQ(number("PictureWidth"), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(number("PictureHeight"), GetSystemMetrics(SM_CYICON));
  // An empty picture clears the property but brings no size, so the icon's measurements stay.
  ASSERT_EQ(set("PictureChecked", vbhost::PictureValue{}), 0);
  EXPECT_EQ(number("PictureChecked"), 0);
  EXPECT_EQ(number("PictureWidth"), GetSystemMetrics(SM_CXICON));
}

TEST_F(Properties, AMetafileIsNoCheckPicture) {
  const vbhost::PictureValue bmp = bitmap(16, 16);
  ASSERT_EQ(set("PictureChecked", bmp), 0);
  // Counted after the good bitmap is in place. Each pass of the loop below makes one metafile that
  // the fixture keeps until TearDown, hence the two extra references at the end; a third would
  // mean that the refused assignment had kept one.
  const long refs = liveCount(platform::Resource::PictureRef);
  for (const char *property : {"PictureChecked", "PictureUnchecked"}) {
    SCOPED_TRACE(property);
    // Goes through ctl().set because the error text is needed too, and the set() helper gives only
    // the number.
    vbhost::Status status = ctl().set(property, metafile());
    EXPECT_EQ(status.number, 20000);
    EXPECT_EQ(status.message, "Picture format not supported.");
  }
  EXPECT_EQ(number("PictureChecked"), bmp.hpic);
  EXPECT_EQ(number("PictureUnchecked"), 0);
  EXPECT_EQ(number("PictureWidth"), 16);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs + 2) << "the two test metafiles";
}

TEST_F(Properties, ItemPropertiesReadBackWhatWasSet) {
  addItems({"a"});
  // ItemChecked must come back exactly as given, 1 as 1 and -1 as -1, without being folded into
  // one true value. ItemData is tried with a negative number and with the largest signed 32-bit
  // one.
  const std::pair<const char *, int64_t> values[] = {
      {"ItemForeColor", 0x0000FF}, {"ItemBackColor", 0x00FF00}, {"ItemFontIndex", -2},
      {"ItemPictureIndex", -1},    {"ItemChecked", -1},         {"ItemChecked", 1},
      {"ItemChecked", 0},          {"ItemData", -100000},       {"ItemData", 0x7FFFFFFF},
      {"ItemFontIndex", -1},
  };
  for (const auto &[property, value] : values) {
    SCOPED_TRACE(std::string(property) + " " + std::to_string(value));
    EXPECT_EQ(set(property, value, 0), 0);
    EXPECT_EQ(number(property, 0), value);
  }
}

TEST_F(Properties, ValuesAreCheckedBeforeTheItemIsLookedUp) {
  addItems({"a"});
  const std::string tooLong(256, 'x');
  const struct {
    const char *property;
    vbhost::Value value;
    int index;
    // The list has one item, so index 7 is wrong by itself and would give 381. A bad value at
    // index 7 must still give 380, which shows that the value is judged first; a good value at the
    // same index gives 381. Font entry 3 and picture entry 0 have not been set in this test, and
    // both are refused.
    int error;
  } cases[] = {
      {"ItemFontIndex", int64_t{3}, 0, 380},
      {"ItemFontIndex", int64_t{3}, 7, 380},
      {"ItemPictureIndex", int64_t{0}, 7, 380},
      {"ItemText", tooLong, 7, 380},
      {"ItemText", tooLong, 0, 380},
      {"ItemFontIndex", int64_t{-1}, 7, 381},
      {"ItemForeColor", int64_t{0}, 1, 381},
      {"ItemChecked", int64_t{-1}, -1, 381},
      {"ItemData", int64_t{1}, 1, 381},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.property) + " at " + std::to_string(c.index));
    EXPECT_EQ(set(c.property, c.value, c.index), c.error);
  }
  // None of the refused assignments may have touched the one real item.
  EXPECT_EQ(number("ItemFontIndex", 0), -1);
  EXPECT_EQ(text("ItemText", 0), "a");
  for (const char *property : {"ItemForeColor", "ItemText", "ItemChecked", "ItemData"})
    EXPECT_EQ(readError(property, 1), 381) << property;
}

TEST_F(Properties, ItemTextHoldsAtMost255Characters) {
  addItems({"a"});
  const std::string longest(255, 'y');
  EXPECT_EQ(set("ItemText", longest, 0), 0);
  EXPECT_EQ(text("ItemText", 0), longest);
  // One character over the limit is refused outright, not cut to 255, so the earlier text
  // survives.
  EXPECT_EQ(set("ItemText", longest + "y", 0), 380);
  EXPECT_EQ(text("ItemText", 0), longest);
  EXPECT_EQ(listStrings(), std::vector<std::string>{"a"}) << "the list box keeps its string";
}

TEST_F(Properties, StrangeTextsStayWithinTheirFields) {
  std::string junk;
  // 37 and 255 share no factor, so i * 37 % 255 takes each value from 0 to 254 once. Adding 1
  // gives every byte from 1 to 255 exactly once (1, 38, 75 and so on) and no zero that would end
  // the string early.
  for (int i = 0; i < 255; ++i)
    junk.push_back(static_cast<char>(1 + (i * 37) % 255));
  // A text ends at its first zero byte, so the five bytes of the first pair read back as "ab".
  const std::pair<std::string, std::string> texts[] = {
      {std::string("ab\0cd", 5), "ab"},
      {junk, junk},
      {"", ""},
  };
  // AddItem accepts 510 characters, although ItemText refuses anything above 255.
  ASSERT_EQ(addItem(junk + junk), 0);
  for (const auto &[value, readBack] : texts) {
    SCOPED_TRACE(readBack.size());
    EXPECT_EQ(set("ItemText", value, 0), 0);
    EXPECT_EQ(text("ItemText", 0), readBack);
    // A font name holds at most 31 characters: "ab" and the empty name are accepted, and the
    // 255-byte junk gives 380. The empty name comes last, which is why iFontName reads back empty
    // after the loop.
    EXPECT_EQ(set("iFontName", value, 1), readBack.size() > 31 ? 380 : 0);
  }
  EXPECT_EQ(text("iFontName", 1), "");
}

TEST_F(Properties, ListIndexAndTopIndexStayWithinTheList) {
  // Enough items for the list box to scroll, as a list that fits its window has no other top item
  // than the first. Valid indexes run from 0 to 29, so 30 is the first one refused.
  addItems(std::vector<std::string>(30, "item"));
  EXPECT_EQ(number("ListIndex"), -1);
  EXPECT_EQ(set("ListIndex", int64_t{2}), 0);
  EXPECT_EQ(number("ListIndex"), 2);
  EXPECT_EQ(set("ListIndex", int64_t{30}), 380);
  EXPECT_EQ(number("ListIndex"), 2);
  EXPECT_EQ(set("TopIndex", int64_t{30}), 380);
  EXPECT_EQ(set("TopIndex", int64_t{5}), 0);
  EXPECT_EQ(number("TopIndex"), 5);
  EXPECT_EQ(number("ListCount"), 30);
}

// -1 is how a Basic program clears the selection; the list box's LB_ERR for
// it is no failure.
TEST_F(Properties, ListIndexMinusOneClearsTheSelection) {
  addItems({"a", "b"});
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  EXPECT_EQ(set("ListIndex", int64_t{-1}), 0);
  EXPECT_EQ(number("ListIndex"), -1);
  // Only -1 has the special meaning; other negative indexes are errors.
  EXPECT_EQ(set("ListIndex", int64_t{-2}), 380);
}

TEST_F(Properties, ListPropertiesDoNotRepaint) {
  addItems({"a", "b", "c"});
  platform::Trace::enable(true);
  set("ListIndex", int64_t{1});
  set("TopIndex", int64_t{1});
  platform::Trace::enable(false);
  // The control sends LB_SETITEMHEIGHT to its items when it repaints, as the CallOrder tests show,
  // so its absence stands for no repaint.
  for (UINT msg : messagesSentTo(hwnd()))
    EXPECT_NE(msg, LB_SETITEMHEIGHT);
}

TEST_F(Properties, AnUnreachableRecordIsALockFailure) {
  addItems({"a"});
  // Every GlobalLock fails while this plan is in force. It is cleared before the results are
  // judged, because the last read of ItemData has to lock the record again.
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::GlobalLock; });
  vbhost::Status setStatus = ctl().set("ItemData", int64_t{4}, 0);
  vbhost::Value out;
  vbhost::Status getStatus = ctl().get("ItemData", out, 0);
  platform::FaultPlan::clear();
  EXPECT_EQ(setStatus.number, 20001);
  EXPECT_EQ(setStatus.message, "Unable to lock memory handle.");
  EXPECT_EQ(getStatus.number, 20001);
  // -1 is what ItemData reads before anything is assigned, so the failed write changed nothing.
  EXPECT_EQ(number("ItemData", 0), -1);
}

class DesignName : public QuindleTest {};

TEST_F(DesignName, RenamingAtDesignTimeRenamesItemZerosDrawnText) {
  start(vbhost::Mode::Design);
  // The form must be shown and its messages pumped, or there would be no painted items to capture.
  form().show();
  env().pumpMessages();
  // Captures the window anew on each call and returns the pixels of one item row by row, so that
  // comparing two results compares the whole item.
  auto rows = [this](int index) {
    const RECT rc = itemRect(index);
    auto shot = win16::captureClient(hwnd());
    std::vector<COLORREF> pixels;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        pixels.push_back(shot->pixel(x, y));
    return pixels;
  };
  const auto item0 = rows(0), item1 = rows(1);
  ASSERT_EQ(ctl().sheetSet("CtlName", std::string("Chores")).number, 0);
  env().pumpMessages();
  EXPECT_EQ(text("ItemText", 0), "Chores");
  EXPECT_NE(rows(0), item0) << "item 0 is drawn with the new name";
  EXPECT_EQ(rows(1), item1);
  // Only the control's own text follows the name; the list box keeps the string that the sample
  // item was inserted with.
  EXPECT_EQ(listStrings()[0], "Quindle1");
}

// A running program cannot rename a control: the host refuses before the
// control is asked. So the control is asked directly, as the design
// environment asks it, and at run time it still copies no name.
TEST_F(DesignName, AtRunTimeNoItemFollowsTheName) {
  start(vbhost::Mode::Run);
  addItems({"a"});
  EXPECT_NE(ctl().set("CtlName", std::string("Other")).number, 0);
  platform::Trace::enable(true);
  // Posing as the host, this sends the set message for property 0 straight to the window, past the
  // refusal above.
  send(VBM_SETPROPERTY, 0 /* CtlName */, reinterpret_cast<LPARAM>("Other"));
  platform::Trace::enable(false);
  // Shows that the message really reached the control procedure. Without this the unchanged text
  // would prove nothing.
  bool asked = false;
  for (const platform::TraceEntry &e : traced("ctlproc"))
    asked |= e.args[2] == VBM_SETPROPERTY && e.args[3] == 0;
  EXPECT_TRUE(asked);
  EXPECT_EQ(text("ItemText", 0), "a");
}

} // namespace
} // namespace quindle_test
