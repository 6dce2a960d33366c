// The keyboard and mouse interface of dialogs: which command ends the dialog
// after what the user did, and where Tab takes the focus.
#include "dialog_fixture.h"

namespace {

// Control identifiers in the CHOICES template. recordingProc ends a dialog with 100 plus the
// command, so kTwo comes back from run as 111.
constexpr int kOne = 10, kTwo = 11;

struct EndingCase {
  const char *name;
  std::vector<Step> steps;
  int result; // 100 + the identifier of the command that ended it
};

void PrintTo(const EndingCase &c, std::ostream *os) {
  *os << c.name;
}

class DialogEnding : public DialogTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DialogEnding, EndsWithTheCommandTheUserGave) {
  EXPECT_EQ(run(dialogs_, "CHOICES", GetParam().steps), GetParam().result);
  // The result alone would not show a second command, so the log must hold exactly one.
  ASSERT_EQ(log().commands.size(), 1u);
  // The log keeps the handle after the dialog is gone; the window must be destroyed by the time
  // run returns.
  EXPECT_FALSE(IsWindow(log().dialog));
}

// The focus starts on kOne, so two Tabs move it through kTwo to IDOK and Enter gives 101.
// recordingProc answers FALSE to WM_SYSCOMMAND and WM_CLOSE, so the last two cases rely on default
// handling to turn them into an IDCANCEL command.
INSTANTIATE_TEST_SUITE_P(
    Choices, DialogEnding,
    ::testing::Values(
        EndingCase{"EscapeIsCancel", {press(VK_ESCAPE)}, 100 + IDCANCEL},
        EndingCase{"EnterPressesTheFocusedButton", {press(VK_RETURN)}, 100 + kOne},
        EndingCase{"EnterAfterTab", {press(VK_TAB), press(VK_RETURN)}, 100 + kTwo},
        EndingCase{"EnterOnTheDefaultButton",
                   {press(VK_TAB), press(VK_TAB), press(VK_RETURN)},
                   100 + IDOK},
        EndingCase{"SpacePressesTheFocusedButton", {press(VK_SPACE)}, 100 + kOne},
        EndingCase{"ClickOnAButton", {clickControl(kTwo)}, 100 + kTwo},
        EndingCase{"ClickOnCancel", {clickControl(IDCANCEL)}, 100 + IDCANCEL},
        EndingCase{"SystemMenuCloseIsCancel", {post(WM_SYSCOMMAND, SC_CLOSE)}, 100 + IDCANCEL},
        EndingCase{"CloseIsCancel", {post(WM_CLOSE, 0)}, 100 + IDCANCEL}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DialogTest, EnterWithoutAFocusedButtonGoesToTheDefaultButton) {
  EXPECT_EQ(run(dialogs_, MAKEINTRESOURCE(7), {press(VK_RETURN)}), 100 + 20);
}

TEST_F(DialogTest, ClickThatLeavesTheButtonBeforeReleaseDoesNotPressIt) {
  // Presses 3 pixels inside the button's top left corner and lets go 20 pixels beyond its bottom
  // right one. Escape has to end the dialog, since the drag must not.
  Step dragOff = [](HWND dialog) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, kTwo), &r);
    win16::mouseMove(r.left + 3, r.top + 3);
    win16::mouseButton(r.left + 3, r.top + 3, true);
    win16::mouseMove(r.right + 20, r.bottom + 20);
    win16::mouseButton(r.right + 20, r.bottom + 20, false);
  };
  EXPECT_EQ(run(dialogs_, "CHOICES", {dragOff, press(VK_ESCAPE)}), 100 + IDCANCEL);
  EXPECT_EQ(log().commands, std::vector<WPARAM>{IDCANCEL});
}

// Tab order is template order over the tab stops, wrapping both ways.
TEST_F(DialogTest, TabAndShiftTabVisitTheTabStopsInTemplateOrder) {
  struct Move {
    Step step;
    int focus;
  } const moves[] = {
      {press(VK_TAB), kTwo},
      {press(VK_TAB), IDOK},
      {press(VK_TAB), IDCANCEL},
      {press(VK_TAB), kOne},
      {pressShifted(VK_TAB), IDCANCEL},
      {pressShifted(VK_TAB), IDOK},
      {pressShifted(VK_TAB), kTwo},
  };
  std::vector<int> seen;
  // A step of its own, because steps play when the modal loop waits for input: by then the key
  // from the step before has been handled.
  Step record = [&](HWND) {
    seen.push_back(static_cast<int16_t>(GetWindowWord(GetFocus(), GWW_ID)));
  };
  // Records once before the moves, which is why expected begins with kOne.
  std::vector<Step> steps{record};
  for (const Move &m : moves) {
    steps.push_back(m.step);
    steps.push_back(record);
  }
  steps.push_back(press(VK_ESCAPE));
  EXPECT_EQ(run(dialogs_, "CHOICES", steps), 100 + IDCANCEL);
  std::vector<int> expected{kOne};
  for (const Move &m : moves)
    expected.push_back(m.focus);
  EXPECT_EQ(seen, expected);
}

TEST_F(DialogTest, InitDialogGetsTheCreationValueAndTheFirstTabStop) {
  int focused = 0, offered = 0;
  Step look = [&](HWND) {
    focused = static_cast<int16_t>(GetWindowWord(GetFocus(), GWW_ID));
    offered = static_cast<int16_t>(GetWindowWord(log().initFocusCandidate, GWW_ID));
  };
  // The value needs more than 16 bits, so a cut to a word would fail the initParam check.
  EXPECT_EQ(run(dialogs_, "CHOICES", {look, press(VK_ESCAPE)}, 0x12345678), 100 + IDCANCEL);
  EXPECT_EQ(log().initParam, 0x12345678);
  EXPECT_EQ(offered, kOne);
  EXPECT_EQ(focused, kOne);
}

TEST_F(DialogTest, InitDialogAnsweringFalseKeepsTheFocusItChose) {
  // Set here because SetUp resets the log. With the focus moved to kTwo, Enter gives 111 instead
  // of 110.
  log().answerInit = FALSE;
  log().focusOnInit = kTwo;
  EXPECT_EQ(run(dialogs_, "CHOICES", {press(VK_RETURN)}), 100 + kTwo);
}

} // namespace
