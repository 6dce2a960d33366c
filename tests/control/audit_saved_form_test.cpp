// A form loaded with its saved values: the check pictures are applied before
// the sizes, so the sizes saved with the form win over the sizes the pictures
// bring, and the list is laid out by them.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class SavedForm : public QuindleTest {};

TEST_F(SavedForm, SavedSizesWinOverThePicturesSizes) {
  start(vbhost::Mode::Run);
  addItems({"a"});
  send(WM_SETFONT, 0, 0);
  const vbhost::PictureValue checked = bitmap(40, 300), unchecked = icon();
  const vbhost::Status status = ctl().loadSaved({{"LeftMargin", int64_t{1}},
                                                 {"PictureWidth", int64_t{10}},
                                                 {"PictureHeight", int64_t{12}},
                                                 {"TextAlign", int64_t{2}},
                                                 {"PictureChecked", checked},
                                                 {"PictureUnchecked", unchecked}});
  EXPECT_EQ(status.number, 0);
  EXPECT_EQ(number("PictureChecked"), checked.hpic);
  EXPECT_EQ(number("PictureUnchecked"), unchecked.hpic);
  EXPECT_EQ(number("PictureWidth"), 10);
  EXPECT_EQ(number("PictureHeight"), 12);
  EXPECT_EQ(number("LeftMargin"), 1);
  EXPECT_EQ(number("TextAlign"), 2);
  EXPECT_EQ(heights(), std::vector<int>{12}) << "laid out by the saved height";
}

// The control is not asked to check a restored value again: what it took
// when the form was saved (a width above 256, as a wide picture gives) comes
// back. The host
// still refuses what does not fit the property's type or enumeration.
TEST_F(SavedForm, WhatTheControlStoredComesBackAndWhatTheHostRefusesIsReported) {
  start(vbhost::Mode::Run);
  const vbhost::PictureValue big = bitmap(300, 300);
  const vbhost::Status status = ctl().loadSaved({{"Spacing", int64_t{70000}},
                                                 {"RightMargin", int64_t{4}},
                                                 {"TextAlign", int64_t{3}},
                                                 {"PictureWidth", int64_t{270}},
                                                 {"PictureChecked", big}});
  EXPECT_EQ(status.number, 6) << "70000 does not fit an Integer: the first error";
  EXPECT_EQ(number("Spacing"), 2) << "the creation value stays";
  EXPECT_EQ(number("RightMargin"), 4);
  EXPECT_EQ(number("TextAlign"), 1) << "3 is above the enumeration";
  EXPECT_EQ(number("PictureChecked"), big.hpic);
  EXPECT_EQ(number("PictureWidth"), 270) << "above what an edit may give, as it was saved";
  EXPECT_EQ(ctl().sheetSet("PictureWidth", int64_t{280}).number, 380) << "an edit is still checked";
}

} // namespace
} // namespace quindle_test
