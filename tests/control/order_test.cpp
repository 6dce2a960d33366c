// The documented order of the calls that cross the two doors, for the
// operations whose order a user can notice (events inside assignments,
// references taken before they are let go, releases before the window goes).
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

// A call to find on the trace: its name and the leading arguments that must
// match (nullopt matches anything).
struct Step {
  std::string name;
  std::vector<std::optional<intptr_t>> args;
};

// The text doubles as a step's identity: expectInOrder compares these strings to tell equal steps
// apart from different ones. A step "X" with the arguments 5 and nullopt becomes "X(5,*,)".
std::string describe(const Step &s) {
  std::string text = s.name + "(";
  for (const auto &a : s.args)
    text += (a ? std::to_string(*a) : std::string("*")) + ",";
  return text + ")";
}

// A step matches on its leading arguments only, so an empty list accepts every call of that name.
// An entry with fewer arguments than the step is rejected first, which also keeps the indexing
// below in range.
bool matches(const platform::TraceEntry &e, const Step &s) {
  if (e.name != s.name || e.args.size() < s.args.size())
    return false;
  for (size_t i = 0; i < s.args.size(); ++i)
    if (s.args[i] && e.args[i] != *s.args[i])
      return false;
  return true;
}

// The steps appear on the trace in this order; other calls may come between,
// but a step is the first call on the trace that matches it (the k-th for
// the k-th step alike), so that a later call cannot stand in for one made
// too early.
void expectInOrder(const std::vector<Step> &steps) {
  const auto &entries = platform::Trace::entries();
  size_t previous = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    size_t occurrence = 0;
    // Counts the earlier steps with the same text. In the creation test the second LB_INSERTSTRING
    // step gets 1 here, so the search below passes over the first such call and stops at the
    // second.
    for (size_t j = 0; j < i; ++j)
      occurrence += describe(steps[j]) == describe(steps[i]);
    size_t at = 0;
    // seen advances only on a match, because && skips it otherwise. If too few entries match, the
    // loop ends with at equal to entries.size(), which the next assertion reports as missing.
    for (size_t seen = 0; at < entries.size(); ++at)
      if (matches(entries[at], steps[i]) && seen++ == occurrence)
        break;
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_LT(at, entries.size()) << "missing: " << describe(steps[i]);
    if (i > 0) {
      // The comparison is strict, so one trace entry cannot serve two neighbouring steps whose
      // texts differ.
      ASSERT_GT(at, previous) << "out of order: " << describe(steps[i]) << " comes before "
                              << describe(steps[i - 1]);
    }
    previous = at;
  }
}

constexpr std::nullopt_t any = std::nullopt;

class CallOrder : public QuindleTest {
protected:
  intptr_t w() const { return hwnd(); }
};

TEST_F(CallOrder, CreationSetsColoursBeforeDefaultAndSampleItemsAfter) {
  // Tracing starts before the form does, so that WM_CREATE is on the trace. The steps are built
  // afterwards, when w() has a window to name. Properties 20, 2 and 0 are ForeColor, BackColor and
  // CtlName, and 0xFFFF is the 16-bit -1 that makes LB_INSERTSTRING append.
  platform::Trace::enable(true);
  start(vbhost::Mode::Design);
  platform::Trace::enable(false);
  expectInOrder({
      {"ctlproc", {any, w(), WM_CREATE}},
      {"VBSetControlProperty", {any, 20, 0}},
      {"VBSetControlProperty", {any, 2, 0xFFFFFF}},
      {"VBDefControlProc", {any, w(), WM_CREATE}},
      {"VBGetControlProperty", {any, 0}},
      {"SendMessage", {w(), LB_INSERTSTRING, 0xFFFF}},
      {"SendMessage", {w(), LB_SETITEMDATA, 0}},
      {"SendMessage", {w(), LB_SETITEMHEIGHT, 0}},
      {"VBDestroyHsz", {}},
      {"SendMessage", {w(), LB_INSERTSTRING, 0xFFFF}},
      {"SendMessage", {w(), LB_SETITEMDATA, 1}},
  });
}

TEST_F(CallOrder, AnAssignedCheckFiresAfterTheUnlockAndBeforeTheRepaint) {
  start();
  // The items are added before tracing begins; their own calls would otherwise count as the first
  // matches.
  addItems({"a", "b"});
  platform::Trace::enable(true);
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 1), 0);
  platform::Trace::enable(false);
  // Event 12 is ItemChecked. It comes after GlobalUnlock, so the Basic handler runs while the
  // record is not held locked by this assignment. The repaint shows as one LB_SETITEMHEIGHT for
  // each of the two items and then WM_SIZE.
  expectInOrder({
      {"SendMessage", {w(), LB_GETITEMDATA, 1}},
      {"GlobalLock", {}},
      {"GlobalUnlock", {}},
      {"VBFireEvent", {any, 12}},
      {"SendMessage", {w(), LB_SETITEMHEIGHT, 0}},
      {"SendMessage", {w(), LB_SETITEMHEIGHT, 1}},
      {"SendMessage", {w(), WM_SIZE, 0}},
  });
}

TEST_F(CallOrder, ACheckPictureIsMeasuredBeforeTheHostStoresIt) {
  start();
  const vbhost::PictureValue picture = bitmap(20, 10);
  platform::Trace::enable(true);
  ASSERT_EQ(set("PictureUnchecked", picture), 0);
  platform::Trace::enable(false);
  // Property 36 is PictureUnchecked. One assignment reaches the control twice, first to check the
  // value and then to set it, and the picture is read each time; the second VBGetPic step
  // therefore looks for the second such call.
  expectInOrder({
      {"ctlproc", {any, w(), VBM_CHECKPROPERTY, 36}},
      {"VBGetPic", {picture.hpic}},
      {"VBDefControlProc", {any, w(), VBM_CHECKPROPERTY, 36}},
      {"ctlproc", {any, w(), VBM_SETPROPERTY, 36}},
      {"VBGetPic", {picture.hpic}},
      {"VBDefControlProc", {any, w(), VBM_SETPROPERTY, 36}},
      {"SendMessage", {w(), WM_SIZE, 0}},
  });
}

TEST_F(CallOrder, AnEntrysNewPictureIsTakenBeforeTheOldIsLetGo) {
  start();
  const vbhost::PictureValue first = bitmap(8, 8);
  const vbhost::PictureValue second = bitmap(8, 8);
  // Fills entry 3 outside the trace, so that the traced assignment has an old picture to release.
  // Taking the new reference first matters when both are the same picture: releasing first could
  // drop its last reference.
  ASSERT_EQ(set("iPicture", first, 3), 0);
  platform::Trace::enable(true);
  ASSERT_EQ(set("iPicture", second, 3), 0);
  platform::Trace::enable(false);
  expectInOrder({
      {"VBGetPic", {second.hpic}},
      {"VBRefPic", {second.hpic}},
      {"VBFreePic", {first.hpic}},
      {"SendMessage", {w(), WM_SIZE, 0}},
  });
}

TEST_F(CallOrder, TeardownReleasesEverythingBeforeDefaultProcessing) {
  start();
  addItems({"a", "b"});
  const vbhost::PictureValue checked = bitmap(8, 8);
  const vbhost::PictureValue unchecked = bitmap(8, 8);
  ASSERT_EQ(set("PictureChecked", checked), 0);
  ASSERT_EQ(set("PictureUnchecked", unchecked), 0);
  // Saved now because the steps are built after unloadForm, when the control's window is gone.
  const intptr_t window = w();
  platform::Trace::enable(true);
  unloadForm();
  platform::Trace::enable(false);
  // Each record's handle is read from the list box before it is freed, so the list has to keep its
  // contents until the last GlobalFree. Only then may LB_RESETCONTENT empty it.
  expectInOrder({
      {"ctlproc", {any, window, WM_DESTROY}},
      {"SendMessage", {window, LB_GETCOUNT}},
      {"SendMessage", {window, LB_GETITEMDATA, 0}},
      {"GlobalFree", {}},
      {"SendMessage", {window, LB_GETITEMDATA, 1}},
      {"GlobalFree", {}},
      {"SendMessage", {window, LB_RESETCONTENT}},
      {"VBFreePic", {checked.hpic}},
      {"VBFreePic", {unchecked.hpic}},
      {"VBDefControlProc", {any, window, WM_DESTROY}},
  });
}

TEST_F(CallOrder, EnterIsDefaultProcessedBeforeTheToggle) {
  start();
  addItems({"a"});
  // Enter acts on the selected item, so one must be selected for LB_GETCURSEL to find.
  ASSERT_EQ(set("ListIndex", int64_t{0}), 0);
  platform::Trace::enable(true);
  EXPECT_EQ(send(WM_KEYDOWN, VK_RETURN, 0), 0);
  platform::Trace::enable(false);
  expectInOrder({
      {"VBDefControlProc", {any, w(), WM_KEYDOWN, VK_RETURN}},
      {"SendMessage", {w(), LB_GETCURSEL}},
      {"SendMessage", {w(), LB_GETITEMDATA, 0}},
      {"VBFireEvent", {any, 12}},
      {"SendMessage", {w(), WM_SIZE, 0}},
  });
  // The control's own toggle stores 1, not the -1 that Basic uses for True.
  EXPECT_EQ(number("ItemChecked", 0), 1);
}

} // namespace
} // namespace quindle_test
