// The list box when the system refuses it a device context or a brush: it
// draws less, loses nothing it holds and leaks nothing.
#include <memory>

#include "listbox_fixture.h"

namespace {

using platform::FaultPlan;
using platform::FaultPoint;

// Runs the list box while a fault plan makes chosen system calls fail, and checks what still
// works. Each test builds and settles a list first, then installs a predicate that picks the fault
// points to fail, then triggers painting or input and looks at the draw records, notifications or
// pixels. The plan is global, so teardown clears it before the base class destroys the windows.
class ListBoxFaults : public ListBoxTest {
protected:
  void TearDown() override {
    FaultPlan::clear();
    ListBoxTest::TearDown();
  }
};

TEST_F(ListBoxFaults, APaintWithoutADeviceContextDrawsNothingAndTheNextOneWorks) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 10});
  UpdateWindow(list_);
  clearRecords();
  // The predicate names one fault point, so everything else, such as window messages, goes on
  // working. The first paint and its records were dealt with above, so any entry in draws_ would
  // come from the failing paint.
  FaultPlan::failWhen([](FaultPoint p, long) { return p == FaultPoint::DeviceContextGet; });
  InvalidateRect(list_, nullptr, TRUE);
  win16::pumpMessages();
  EXPECT_TRUE(draws_.empty());
  FaultPlan::clear();
  // With the plan cleared, both 10-pixel items fit the 30-pixel client and are drawn again.
  EXPECT_EQ(repaintAll(), (std::vector<UINT>{0, 1}));
}

TEST_F(ListBoxFaults, ASelectionChangeWithoutADeviceContextStillSelectsAndNotifies) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 10, 10});
  SetFocus(list_);
  win16::pumpMessages();
  clearRecords();
  FaultPlan::failWhen([](FaultPoint p, long) { return p == FaultPoint::DeviceContextGet; });
  // From no selection the first key selects item 0 and the second item 1, so two changes are told
  // although nothing could be drawn.
  pressKey(VK_DOWN);
  pressKey(VK_DOWN);
  EXPECT_EQ(send(LB_GETCURSEL), 1);
  EXPECT_EQ(commandCodes(), (std::vector<UINT>{LBN_SELCHANGE, LBN_SELCHANGE}));
  EXPECT_TRUE(draws_.empty());
}

TEST_F(ListBoxFaults, APlainListWithoutBrushesStillPaintsItsText) {
  ASSERT_NE(createList(100, 60, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL), 0);
  addTexts({"one", "two"});
  send(LB_SETCURSEL, 0);
  UpdateWindow(list_);
  FaultPlan::failWhen([](FaultPoint p, long) { return p == FaultPoint::GdiObjectCreate; });
  InvalidateRect(list_, nullptr, TRUE);
  UpdateWindow(list_);
  // Without this check the test would also pass if painting had never asked for a GDI object.
  EXPECT_GT(FaultPlan::failures(), 0);
  std::shared_ptr<win16::Pixmap> pixels = win16::captureClient(list_);
  ASSERT_TRUE(pixels);
  LRESULT height = send(LB_GETITEMHEIGHT, 1);
  bool textDrawn = false;
  // Item 0 is selected and so drawn in other colours. The scan covers the row of item 1, from
  // height to 2 * height - 1, where unselected text appears in the window text colour.
  for (int y = static_cast<int>(height); y < 2 * height; ++y)
    for (int x = 0; x < 40; ++x)
      textDrawn |= pixels->pixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_TRUE(textDrawn);
}

} // namespace
