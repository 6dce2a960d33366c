// A dialog that cannot be made: DialogBoxParam answers -1 and leaves nothing
// behind, whichever of its windows or its font could not be made.
#include "dialog_fixture.h"

namespace {

using platform::FaultPlan;
using platform::FaultPoint;

struct Failure {
  const char *name;
  FaultPoint point;
  long nth; // counted from the DialogBoxParam call
};

void PrintTo(const Failure &f, std::ostream *os) {
  *os << f.name;
}

class DialogFailure : public DialogTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(DialogFailure, GivesMinusOneAndLeavesNothing) {
  FaultPlan::clear();
  FaultPlan::failNth(GetParam().point, GetParam().nth);
  EXPECT_EQ(run(dialogs_, "CHOICES", {press(VK_ESCAPE)}), -1);
  EXPECT_GE(FaultPlan::failures(), 1);
  EXPECT_TRUE(log().commands.empty());
  FaultPlan::clear();
}

// CHOICES makes its window, then six controls in template order.
INSTANTIATE_TEST_SUITE_P(Choices, DialogFailure,
                         ::testing::Values(Failure{"Font", FaultPoint::GdiObjectCreate, 1},
                                           Failure{"DialogWindow", FaultPoint::WindowCreate, 1},
                                           Failure{"FirstControl", FaultPoint::WindowCreate, 2},
                                           Failure{"IconControl", FaultPoint::WindowCreate, 4},
                                           Failure{"LastControl", FaultPoint::WindowCreate, 7}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DialogTest, OwnerTakesNoInputWhileTheDialogRuns) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = dialogs_;
  wc.lpszClassName = "OwnerWindow";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND owner = CreateWindow("OwnerWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0,
                            dialogs_, nullptr);
  BOOL enabledWhileOpen = TRUE;
  POINT origin{0, 0}, dialogAt{0, 0};
  RECT units{10, 10, 0, 0};
  ClientToScreen(owner, &origin);
  EXPECT_EQ(run(dialogs_, "CHOICES",
                {[&](HWND dialog) {
                   enabledWhileOpen = IsWindowEnabled(owner);
                   RECT r;
                   GetWindowRect(dialog, &r);
                   dialogAt = {r.left, r.top};
                   MapDialogRect(dialog, &units);
                 },
                 press(VK_ESCAPE)},
                0, owner),
            100 + IDCANCEL);
  EXPECT_FALSE(enabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // Placed from the owner's client area, at the template's (10, 10) in dialog units.
  EXPECT_EQ(dialogAt.x, origin.x + units.left);
  EXPECT_EQ(dialogAt.y, origin.y + units.top);
  DestroyWindow(owner);
  UnregisterClass("OwnerWindow", dialogs_);
}

} // namespace
