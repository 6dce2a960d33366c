// The property messages for every index the control leaves to the host: each
// reaches default processing once with its five arguments, and its result
// comes back unchanged. Sent straight to the window, since the host itself
// sends most of these only for properties it handles alone.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class DefaultRouting : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    addItems({"a", "b"});
  }

  // Sends the message and checks that the control handed it on unchanged.
  void expectPassedOn(UINT msg, WPARAM wParam, LPARAM lParam) {
    SCOPED_TRACE("message " + std::to_string(msg) + " index " + std::to_string(wParam));
    platform::Trace::clear();
    platform::Trace::enable(true);
    const LRESULT result = send(msg, wParam, lParam);
    platform::Trace::enable(false);
    const auto &entries = platform::Trace::entries();
    const platform::TraceEntry *proc = nullptr;
    std::vector<const platform::TraceEntry *> defaults;
    for (const platform::TraceEntry &e : entries) {
      if (e.name == "ctlproc" && e.args[2] == static_cast<intptr_t>(msg) && !proc)
        proc = &e;
      if (e.name == "VBDefControlProc" && e.args[2] == static_cast<intptr_t>(msg))
        defaults.push_back(&e);
    }
    ASSERT_NE(proc, nullptr);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]->args, proc->args);
    EXPECT_EQ(proc->result, defaults[0]->result);
    EXPECT_EQ(static_cast<intptr_t>(static_cast<LONG>(result)), proc->result);
    for (UINT sent : messagesSentTo(hwnd()))
      EXPECT_NE(sent, LB_SETITEMHEIGHT) << "default-only requests lay nothing out";
  }
};

// Numeric standard properties; the text ones would hand the test host strings.
const WPARAM kNumericStandard[] = {1,  2,  3,  4,  7,  9,  12, 13, 14, 15,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

TEST_F(DefaultRouting, ReadsOfEveryIndexTheControlDoesNotAnswer) {
  LONG place = 0;
  for (WPARAM index : kNumericStandard)
    expectPassedOn(VBM_GETPROPERTY, index, reinterpret_cast<LPARAM>(&place));
  for (WPARAM index : {28, 29, 30, 31, 32, 33, 34, 35, 36, 56, 200})
    expectPassedOn(VBM_GETPROPERTY, index, reinterpret_cast<LPARAM>(&place));
}

TEST_F(DefaultRouting, ChecksOfEveryIndexTheControlDoesNotCheck) {
  for (WPARAM index : kNumericStandard)
    expectPassedOn(VBM_CHECKPROPERTY, index, 1);
  for (WPARAM index = 37; index <= 56; ++index)
    expectPassedOn(VBM_CHECKPROPERTY, index, 1);
  for (WPARAM index : {27, 31, 32, 200})
    expectPassedOn(VBM_CHECKPROPERTY, index, 1);
}

TEST_F(DefaultRouting, CheckPicturesOtherThanMetafilesGoOnToTheHost) {
  const vbhost::PictureValue bmp = bitmap(4, 4), ico = icon();
  for (WPARAM index : {35, 36}) {
    expectPassedOn(VBM_CHECKPROPERTY, index, 0);
    expectPassedOn(VBM_CHECKPROPERTY, index, bmp.hpic);
    expectPassedOn(VBM_CHECKPROPERTY, index, ico.hpic);
  }
}

TEST_F(DefaultRouting, SetsOfTheHostsOwnPropertiesAndListCount) {
  for (WPARAM index : {1, 12, 21, 25})
    expectPassedOn(VBM_SETPROPERTY, index, 0);
  for (WPARAM index : {27, 44, 56, 200})
    expectPassedOn(VBM_SETPROPERTY, index, 1);
}

TEST_F(DefaultRouting, OtherMethodNumbersAndPopups) {
  LONG args[] = {1};
  for (WPARAM method : {0, 3, 4, 5, 9, 11, 0xFFFF})
    expectPassedOn(VBM_METHOD, method, reinterpret_cast<LPARAM>(args));
  for (WPARAM index : {0, 26, 28, 36, 55})
    expectPassedOn(VBM_INITPROPPOPUP, index, 0);
}

} // namespace
} // namespace quindle_test
