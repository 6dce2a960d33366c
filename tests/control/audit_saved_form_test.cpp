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

TEST_F(SavedForm, ARefusedSavedValueIsReportedAndTheOthersStillApply) {
  start(vbhost::Mode::Run);
  const vbhost::Status status = ctl().loadSaved({{"Spacing", int64_t{-3}},
                                                 {"RightMargin", int64_t{4}},
                                                 {"PictureChecked", metafile()},
                                                 {"PictureHeight", int64_t{7}}});
  EXPECT_EQ(status.number, 20000) << "the pictures come first, and with them the first error";
  EXPECT_EQ(number("Spacing"), 2) << "the creation value stays";
  EXPECT_EQ(number("RightMargin"), 4);
  EXPECT_EQ(number("PictureChecked"), 0) << "a metafile is refused";
  EXPECT_EQ(number("PictureHeight"), 7);
}

} // namespace
} // namespace quindle_test
