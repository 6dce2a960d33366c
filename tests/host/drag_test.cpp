// Dragging a control: DragMode, the Drag method, the DragOver and DragDrop
// events on the controls and the form the pointer reaches, and the image that
// follows the pointer, driven with the desktop's mouse as a user drags.
#include "desktop.h"
#include "host_test.h"

using vbhost::EventArgs;
using vbhost::Value;

namespace {

// Quindle1 at (8, 8) and 200 x 160 pixels on a form of 320 x 240; Quindle2
// at (220, 8), 80 x 80. Both have a one-pixel border.
class DragTest : public QuindleFixture {
protected:
  void SetUp() override {
    QuindleFixture::SetUp();
    start();
    second = form().addControl("Quindle", "Quindle2", 3300, 120, 1200, 1200);
    ASSERT_NE(second, nullptr);
    for (const char *item : {"one", "two", "three"})
      ASSERT_TRUE(ctl().call("AddItem", {std::string(item)}));
    form().show();
    env().pumpMessages();
    for (vbhost::Control *c : {&ctl(), second})
      for (const char *event : {"DragOver", "DragDrop", "MouseDown", "Click"})
        c->on(event, [this, c, event](EventArgs &args) { note(c->name(), event, args); });
    for (const char *event : {"DragOver", "DragDrop"})
      form().on(event, [this, event](EventArgs &args) { note("Form1", event, args); });
  }

  // "Quindle2.DragOver(Quindle1,585,585,0)"
  void note(const std::string &who, const std::string &event, const EventArgs &args) {
    std::string line = who + "." + event + "(";
    for (size_t i = 0; i < args.params.size(); ++i) {
      line += i ? "," : "";
      if (auto c = std::get_if<vbhost::ControlRef>(&args.params[i]))
        line += c->control ? c->control->name() : "?";
      else if (auto n = std::get_if<int64_t>(&args.params[i]))
        line += std::to_string(*n);
      else if (auto d = std::get_if<double>(&args.params[i]))
        line += std::to_string(static_cast<int>(*d));
    }
    seen.push_back(line + ")");
  }

  // A point of the form's client area on the screen.
  POINT at(int x, int y) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(form().hwnd(), &p);
    return p;
  }
  void press(POINT p) {
    win16::mouseButton(p.x, p.y, true);
    env().pumpMessages();
  }
  void release(POINT p) {
    win16::mouseButton(p.x, p.y, false);
    env().pumpMessages();
  }
  void moveTo(POINT p) {
    win16::mouseMove(p.x, p.y);
    env().pumpMessages();
  }
  // A point five pixels into a list item of Quindle1, on the screen.
  POINT inItem(int index) {
    RECT r{};
    SendMessage(ctl().hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(&r));
    POINT p{static_cast<int16_t>(r.left + 5), static_cast<int16_t>((r.top + r.bottom) / 2)};
    ClientToScreen(ctl().hwnd(), &p);
    return p;
  }
  int drag(int action) { return ctl().call("Drag", {int64_t{action}}).number; }
  vbhost::Picture loadDragIcon(vbhost::Status &s) {
    return vbhost::Picture::load(writeFile("drag.ico", icoBytes(4)), s);
  }
  std::shared_ptr<win16::Pixmap> formPixels() { return win16::captureClient(form().hwnd()); }
  COLORREF pixel(int x, int y) { return formPixels()->pixel(x, y); }
  // The form shows every pixel as it did before.
  void expectFormAsBefore(const win16::Pixmap &before) {
    const auto after = formPixels();
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        ASSERT_EQ(after->pixel(x, y), before.pixel(x, y)) << x << "," << y;
  }

  vbhost::Control *second = nullptr;
  std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

TEST_F(DragTest, InAutomaticModeAButtonDownDragsTheControlToWhereItIsReleased) {
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(18, 18));
  moveTo(at(23, 18));  // within Quindle1
  moveTo(at(214, 48)); // the form between the two
  moveTo(at(260, 48)); // the middle of Quindle2
  moveTo(at(261, 48));
  release(at(261, 48)); // no move: no DragOver
  // X and Y in twips of each target's client area (past the border).
  const Lines expected = {
      "Quindle1.DragOver(Quindle1,210,135,0)", "Quindle1.DragOver(Quindle1,3075,585,1)",
      "Form1.DragOver(Quindle1,3210,720,0)",   "Form1.DragOver(Quindle1,3900,720,1)",
      "Quindle2.DragOver(Quindle1,585,585,0)", "Quindle2.DragOver(Quindle1,600,585,2)",
      "Quindle2.DragDrop(Quindle1,600,585)"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(number("ListIndex"), -1) << "the button down never reached the list";
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(DragTest, AClickInAutomaticModeDropsTheControlOnItself) {
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(18, 18));
  release(at(18, 18));
  const Lines expected = {"Quindle1.DragOver(Quindle1,135,135,0)",
                          "Quindle1.DragDrop(Quindle1,135,135)"};
  EXPECT_EQ(seen, expected);
}

TEST_F(DragTest, InManualModeAButtonDownIsAClickAndDragsNothing) {
  press(inItem(1));
  EXPECT_EQ(number("ListIndex"), 1);
  moveTo(at(260, 48)); // the list follows the button as lists do
  release(at(260, 48));
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].rfind("Quindle1.MouseDown(1,0,75,", 0), 0u) << seen[0];
  EXPECT_EQ(seen[1], "Quindle1.Click()");
  for (const std::string &line : seen)
    EXPECT_EQ(line.find("Drag"), std::string::npos) << line;
}

TEST_F(DragTest, DragBegunByTheMouseDownHandlerKeepsTheClickAndFollowsTheButton) {
  ctl().on("MouseDown", [this](EventArgs &) {
    seen.push_back("Drag 1");
    drag(1);
  });
  press(inItem(0));
  EXPECT_EQ(number("ListIndex"), 0) << "the list took the button down";
  moveTo(at(14, 150)); // below the last item of Quindle1: the list does not follow
  EXPECT_EQ(number("ListIndex"), 0);
  moveTo(at(260, 48));
  release(at(260, 48));
  moveTo(at(14, 150)); // nor once the button is up
  EXPECT_EQ(number("ListIndex"), 0);
  const Lines expected = {"Drag 1",
                          "Quindle1.Click()",
                          "Quindle1.DragOver(Quindle1,75,2115,0)",
                          "Quindle1.DragOver(Quindle1,3765,585,1)",
                          "Quindle2.DragOver(Quindle1,585,585,0)",
                          "Quindle2.DragDrop(Quindle1,585,585)"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetCapture(), 0);
}

// A button pressed, then dragged by its MouseDown handler, gives up the
// press: it is drawn raised again and the release clicks nothing.
TEST_F(DragTest, AButtonDraggedFromItsMouseDownIsReleasedWithoutAClick) {
  vbhost::Control *button = form().addControl("CommandButton", "Command1", 120, 2700, 1200, 450);
  ASSERT_NE(button, nullptr);
  env().pumpMessages();
  button->on("MouseDown", [button](EventArgs &) { button->call("Drag", {}); });
  button->on("Click", [this](EventArgs &) { seen.push_back("Command1.Click()"); });
  press(at(48, 195));
  EXPECT_EQ(SendMessage(button->hwnd(), BM_GETSTATE, 0, 0) & 4, 0) << "still pressed";
  moveTo(at(260, 48));
  release(at(260, 48));
  moveTo(at(48, 195)); // back over the button, no button down
  EXPECT_EQ(SendMessage(button->hwnd(), BM_GETSTATE, 0, 0) & 4, 0);
  const Lines expected = {"Quindle2.DragOver(Command1,585,585,0)",
                          "Quindle2.DragDrop(Command1,585,585)"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetCapture(), 0);
}

// A text box pressed and dragged stops selecting with the mouse.
TEST_F(DragTest, ATextBoxDraggedFromItsMouseDownStopsSelecting) {
  vbhost::Control *text = form().addControl("TextBox", "Text1", 120, 2700, 2400, 450);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->set("Text", std::string("a line of words to select")));
  env().pumpMessages();
  text->on("MouseDown", [text](EventArgs &) { text->call("Drag", {}); });
  press(at(20, 195));
  moveTo(at(260, 48));
  release(at(260, 48));
  moveTo(at(150, 195)); // across the text, no button down
  const LRESULT selection = SendMessage(text->hwnd(), EM_GETSEL, 0, 0);
  EXPECT_EQ(LOWORD(selection), HIWORD(selection)) << "the move selected text";
  EXPECT_EQ(seen.back(), "Quindle2.DragDrop(Text1,585,585)");
}

struct MethodCase {
  const char *name;
  int action;     // the Drag method's argument after the pointer reached Quindle2
  Lines endsWith; // what follows "Quindle2.DragOver(Quindle1,585,585,0)"
};
void PrintTo(const MethodCase &c, std::ostream *os) {
  *os << c.name;
}

class DragMethod : public DragTest, public ::testing::WithParamInterface<MethodCase> {};

// Begun with the button up, the drag follows the pointer until the method
// ends it; a button released afterwards drops nothing.
TEST_P(DragMethod, EndsTheDragWhereThePointerIs) {
  moveTo(at(100, 100));
  ASSERT_EQ(drag(1), 0);
  EXPECT_EQ(GetCapture(), form().hwnd());
  moveTo(at(260, 48));
  ASSERT_EQ(drag(GetParam().action), 0);
  press(at(260, 48));
  release(at(260, 48));
  Lines expected = {"Quindle2.DragOver(Quindle1,585,585,0)"};
  expected.insert(expected.end(), GetParam().endsWith.begin(), GetParam().endsWith.end());
  expected.push_back("Quindle2.MouseDown(1,0,585,585)"); // the button is the control's again
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetCapture(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragMethod,
    ::testing::Values(MethodCase{"Drop", 2, {"Quindle2.DragDrop(Quindle1,585,585)"}},
                      MethodCase{"Cancel", 0, {"Quindle2.DragOver(Quindle1,585,585,1)"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragTest, AReleaseAwayFromEveryFormDropsNothing) {
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(18, 18));
  moveTo(at(23, 18));
  moveTo(at(600, 400)); // beyond the form's window: nothing there hears it
  release(at(600, 400));
  const Lines expected = {"Quindle1.DragOver(Quindle1,210,135,0)",
                          "Quindle1.DragOver(Quindle1,8865,5865,1)"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(DragTest, TheDragMethodTakesOnlyItsThreeActions) {
  EXPECT_EQ(drag(3), 5);
  EXPECT_EQ(drag(-1), 5);
  EXPECT_EQ(ctl().call("Drag", {}).number, 0) << "begins, as Drag 1";
  EXPECT_EQ(GetCapture(), form().hwnd());
  EXPECT_EQ(second->call("Drag", {int64_t{2}}).number, 0) << "another control's drag: nothing";
  EXPECT_EQ(GetCapture(), form().hwnd());
  EXPECT_EQ(drag(0), 0);
  EXPECT_EQ(drag(0), 0) << "no drag to cancel";
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DragTest, AHandlerThatCancelsTheDragHearsNothingMore) {
  second->on("DragOver", [this](EventArgs &args) {
    note("Quindle2", "DragOver", args);
    drag(0);
  });
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(214, 48 - 30)); // outside Quindle1: no drag
  release(at(214, 18));
  press(at(18, 18));
  moveTo(at(260, 48));
  moveTo(at(262, 48));
  release(at(262, 48));
  // Cancelled, the drag tells its target it left.
  const Lines expected = {"Quindle2.DragOver(Quindle1,585,585,0)",
                          "Quindle2.DragOver(Quindle1,585,585,1)"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(GetCapture(), 0);
}

// The outline of Quindle1 (200 x 160) keeps the place the pointer took it
// by: pressed at (18, 18), its top-left is 10 pixels up and left.
TEST_F(DragTest, TheOutlineFollowsThePointerInvertedAndLeavesNothingBehind) {
  const auto before = formPixels();
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(18, 18));
  moveTo(at(30, 190)); // outline from (20, 180), down past the form's bottom
  EXPECT_EQ(pixel(20, 180), RGB(0, 0, 0));
  EXPECT_EQ(pixel(21, 181), RGB(0, 0, 0));
  EXPECT_EQ(pixel(22, 182), RGB(255, 255, 255)) << "two pixels wide";
  EXPECT_EQ(pixel(219, 200), RGB(0, 0, 0));
  EXPECT_EQ(pixel(217, 200), RGB(255, 255, 255));
  EXPECT_EQ(pixel(19, 200), RGB(255, 255, 255));
  EXPECT_EQ(pixel(100, 200), RGB(255, 255, 255)) << "the inside stays";
  moveTo(at(40, 200));
  EXPECT_EQ(pixel(20, 180), RGB(255, 255, 255)) << "the old place is restored";
  EXPECT_EQ(pixel(30, 190), RGB(0, 0, 0));
  release(at(40, 200));
  expectFormAsBefore(*before);
}

TEST_F(DragTest, ADragIconIsDrawnWithItsMiddleAtThePointer) {
  vbhost::Status s;
  vbhost::Picture icon = loadDragIcon(s);
  ASSERT_TRUE(s) << s.message;
  ASSERT_EQ(set("DragIcon", icon.value()), 0);
  const auto before = formPixels();
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  press(at(18, 18));
  moveTo(at(100, 200));
  // The left half is red, the right half transparent; no outline.
  EXPECT_EQ(pixel(84, 184), RGB(255, 0, 0));
  EXPECT_EQ(pixel(99, 215), RGB(255, 0, 0));
  EXPECT_EQ(pixel(100, 200), RGB(255, 255, 255));
  EXPECT_EQ(pixel(83, 184), RGB(255, 255, 255));
  EXPECT_EQ(pixel(150, 190), RGB(255, 255, 255));
  release(at(100, 200));
  expectFormAsBefore(*before);
}

// Without the DC or the bitmap that hold the pixels under the icon, the drag
// goes on without its image, and nothing is left behind.
TEST_F(DragTest, ADragWhoseImageCannotBeMadeStillDrops) {
  vbhost::Status s;
  vbhost::Picture icon = loadDragIcon(s);
  ASSERT_EQ(set("DragIcon", icon.value()), 0);
  ASSERT_EQ(set("DragMode", int64_t{1}), 0);
  for (auto point :
       {platform::FaultPoint::GdiObjectCreate, platform::FaultPoint::DeviceContextGet}) {
    seen.clear();
    press(at(18, 18));
    platform::FaultPlan::failWhen([point](platform::FaultPoint p, long) { return p == point; });
    moveTo(at(260, 48));
    moveTo(at(261, 48));
    platform::FaultPlan::clear();
    release(at(261, 48));
    EXPECT_EQ(seen.back(), "Quindle2.DragDrop(Quindle1,600,585)")
        << platform::faultPointName(point);
    EXPECT_EQ(GetCapture(), 0);
  }
}

TEST_F(DragTest, AFormUnloadedDuringADragTakesTheDragWithIt) {
  vbhost::Status s;
  vbhost::Picture icon = loadDragIcon(s);
  ASSERT_EQ(set("DragIcon", icon.value()), 0);
  moveTo(at(50, 200));
  ASSERT_EQ(drag(1), 0);
  moveTo(at(100, 200)); // the icon's pixels under it are held
  unloadForm();
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_TRUE(seen.size() == 1 && seen[0].rfind("Form1.DragOver(Quindle1,", 0) == 0)
      << testing::PrintToString(seen);
}

} // namespace
