// Methods: the argument array the control receives, the host's own standard
// methods, and the errors Basic sees.
#include "host_test.h"

using vbhost::Value;

namespace {

class MethodTest : public TestCtlFixture {};

TEST_F(MethodTest, TheArgumentArrayCountsItselfAndCarriesTextAsAHostString) {
  start();
  // The count is taken once the control exists, so strings that belong to the control cancel out
  // and only those left over from the calls would show.
  const long strings = platform::liveCounts()[platform::Resource::HostString];
  ASSERT_TRUE(ctl().call("AddItem", {std::string("Apples")}));
  EXPECT_EQ(text("Caption"), "Apples");
  // The control reports what it received in its Items array: element 7 holds the argument count
  // and element 6 the position. Text alone gives 2, text with a position gives 3.
  EXPECT_EQ(number("Items", 7), 2); // element 0: itself and the text
  // The lower-case spelling also shows that method names are matched in any case.
  ASSERT_TRUE(ctl().call("additem", {int64_t{42}, int64_t{5}}));
  EXPECT_EQ(text("Caption"), "42") << "a number given as the item is its text";
  EXPECT_EQ(number("Items", 7), 3);
  EXPECT_EQ(number("Items", 6), 5);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::HostString], strings)
      << "the host released the strings it made for the calls";
}

TEST_F(MethodTest, AHostStringTheHostCannotMakeIsOutOfMemory) {
  start();
  // The first host string asked for from here on fails, and that is the one for the text argument.
  platform::FaultPlan::failNth(platform::FaultPoint::HostString, 1);
  const vbhost::Status s = ctl().call("AddItem", {std::string("Apples")});
  EXPECT_EQ(s.number, 7);
  EXPECT_EQ(s.message, "Out of memory");
  EXPECT_EQ(text("Caption"), "") << "the control never saw the call";
}

TEST_F(MethodTest, ErrorsReachTheCallerWithTheirMessages) {
  start();
  // An empty value counts as an argument left out, so it gives the same 449 as an empty list. Too
  // many arguments give 450, and an unknown name 438.
  const struct {
    const char *method;
    std::vector<Value> args;
    int number;
    const char *message;
  } cases[] = {
      {"AddItem", {}, 449, "Argument not optional"},
      {"AddItem", {std::monostate{}}, 449, "Argument not optional"},
      {"RemoveItem", {}, 449, "Argument not optional"},
      {"RemoveItem", {int64_t{9}}, 381, "Invalid property array index"},
      {"RemoveItem", {std::string("x")}, 13, "Type mismatch"},
      {"RemoveItem", {int64_t{1}, int64_t{2}}, 450, "Wrong number of arguments"},
      {"Move", {}, 449, "Argument not optional"},
      {"Frobnicate", {}, 438, "Object doesn't support this property or method"},
  };
  for (const auto &c : cases) {
    // A failed call returns its error in the status, so the loop goes on to the next case.
    const vbhost::Status s = ctl().call(c.method, c.args);
    EXPECT_EQ(s.number, c.number) << c.method;
    EXPECT_EQ(s.message, c.message) << c.method;
  }
}

TEST_F(MethodTest, StandardMethodsAreTheHostsWhenTheControlLeavesThemToIt) {
  start();
  form().show();
  // Tracing starts after the form is shown, so the trace holds only what the following calls
  // cause.
  platform::Trace::enable(true);
  ASSERT_TRUE(ctl().call("Refresh", {}));
  ASSERT_TRUE(ctl().call("SetFocus", {}));
  EXPECT_EQ(GetFocus(), hwnd());
  ASSERT_TRUE(ctl().call("Clear", {}));
  const auto calls = controlCalls(VBM_METHOD);
  // The control is asked first even for the methods the host carries out itself, so each of the
  // three calls appears once, with the method's number in wParam.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].args[3], METH_REFRESH);
  EXPECT_EQ(calls[1].args[3], METH_SETFOCUS);
  EXPECT_EQ(calls[2].args[3], METH_CLEAR);
  ASSERT_EQ(set("Enabled", int64_t{0}), 0);
  EXPECT_EQ(ctl().call("SetFocus", {}).number, 5) << "a disabled control cannot take the focus";
}

TEST_F(MethodTest, ShowingTheFormGivesTheFocusToTheFirstControlInTabOrder) {
  start();
  vbhost::Control *second = form().addControl("TestCtl", "Second", 3200, 120, 1000, 1000);
  ASSERT_NE(second, nullptr);
  // Taking position 0 moves the fixture's control, which had it, to 1. The focus then follows the
  // tab order and not the order of creation.
  ASSERT_TRUE(second->set("TabIndex", int64_t{0}));
  EXPECT_EQ(number("TabIndex"), 1);
  form().show();
  EXPECT_EQ(GetFocus(), second->hwnd());
}

TEST_F(MethodTest, HelpTheControlLeavesToTheHostIsTheHosts) {
  start(vbhost::Mode::Design);
  ctl().help(VBHELP_PROP, IPROP_STORED); // the control answers this one itself
  ctl().help(VBHELP_PROP, IPROP_MODE);
  ctl().help(VBHELP_CTL, 255);
  const auto requests = env().hostHelpRequests();
  // Three requests were made but two reach the host, since the control handled the one for Stored.
  ASSERT_EQ(requests.size(), 2u);
  // The kind of help sits in the low byte and the property index or help number above it, so 255
  // is stored as 0xFF00.
  EXPECT_EQ(requests[0].data, static_cast<DWORD>(VBHELP_PROP | (IPROP_MODE << 8)));
  EXPECT_EQ(requests[1].data, static_cast<DWORD>(VBHELP_CTL | (255 << 8)));
  ASSERT_TRUE(ctl().openPropertyPopup("Mode")) << "no popup: nothing to show";
}

} // namespace
