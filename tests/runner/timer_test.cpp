// The Timer control as a program and a user see it: Timer events as the
// input lets time pass, in the order they fall due and never in between;
// Interval and Enabled as the host checks and applies them; the control
// unseen at run time.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class TimerControl : public AccountedTest {};

// Fast every 100 ms, stopping itself after three; Slow every 250 ms; a
// click on the form prints, to mark where input falls among the timers.
const char *const kTimersForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Timers"
   ClientHeight    =   1500
   ClientWidth     =   3000
   Begin Timer Slow
      Interval        =   250
      Left            =   120
      Top             =   120
   End
   Begin Timer Fast
      Interval        =   100
      Left            =   600
      Top             =   120
   End
   Begin Timer Never
      Enabled         =   0   'False
      Interval        =   10
      Left            =   1080
      Top             =   120
   End
End
Dim n As Integer

Sub Slow_Timer ()
   Debug.Print "slow"
End Sub

Sub Fast_Timer ()
   n = n + 1
   Debug.Print "fast"; n
   If n = 3 Then Fast.Enabled = False
End Sub

Sub Never_Timer ()
   Print "never"
End Sub

Sub Form_Click ()
   Print "click"
End Sub
)";

TEST_F(TimerControl, TimersFireInTheOrderTheyFallDueAndOnlyWhileTheInputWaits) {
  const std::string form = writeFile("timers.frm", kTimersForm);
  struct Case {
    const char *input, *out;
  } const cases[] = {
      {"", ""},
      {"wait 0; click Form1; wait 99", "click\n"},
      {"wait 99; click Form1; wait 1", "click\nfast 1 \n"},
      // At 250 and 500 Slow; Fast stopped itself at 300.
      {"wait 150; click Form1; wait 350", "fast 1 \nclick\nfast 2 \nslow\nfast 3 \nslow\n"},
      {"click Form1; click Form1; click Form1; wait 100", "click\nclick\nclick\nfast 1 \n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

// Two buttons: Again switches Fast off and on, Halt sets its Interval to 0.
std::string withButtons(const std::string &code) {
  std::string form = kTimersForm;
  form.insert(form.find("End\nDim n"), R"(   Begin CommandButton Again
      Caption         =   "Again"
      Height          =   375
      Left            =   120
      Top             =   600
      Width           =   1200
   End
   Begin CommandButton Halt
      Caption         =   "Halt"
      Height          =   375
      Left            =   1440
      Top             =   600
      Width           =   1200
   End
)");
  return form + code;
}

TEST_F(TimerControl, IntervalAndEnabledStartTheCountAfreshAndBadIntervalsAreRefused) {
  const std::string form = writeFile("interval.frm", withButtons(R"(
Sub Form_Load ()
   Slow.Enabled = False
   On Error Resume Next
   Fast.Interval = -1
   Print Err; Fast.Interval
   Err = 0
   Fast.Interval = 65536
   Print Err; Fast.Interval
   Err = 0
   Never.Interval = 65535
   Print Err; Never.Interval
End Sub

Sub Again_Click ()
   Fast.Enabled = False
   Fast.Enabled = True
   Print "again"
End Sub

Sub Halt_Click ()
   Fast.Interval = 0
   Print "halted"
End Sub
)"));
  const std::string loaded = " 380  100 \n 380  100 \n 0  65535 \n";
  struct Case {
    const char *input, *out;
  } const cases[] = {
      {"", ""},
      // Switched off and on at 60: next due at 160, not 100.
      {"wait 60; click Again; wait 99", "again\n"},
      {"wait 60; click Again; wait 100", "again\nfast 1 \n"},
      // Interval 0 stops it for good.
      {"wait 50; click Halt; wait 10000", "halted\n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, loaded + c.out) << c.input;
  }
}

// A wait is 0 to 2,147,483,647 milliseconds; however short the interval, it
// fires a bounded number of times (then drops the ticks it cannot keep up
// with), and a handler may end the program.
TEST_F(TimerControl, WaitsOfEveryLengthEndAndBadOnesAreRefused) {
  const std::string form = writeFile("tick.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1500
   ClientWidth     =   3000
   Begin Timer Tick
      Interval        =   1
   End
End
Dim n As Long

Sub Tick_Timer ()
   n = n + 1
   If n = 10000 Then Print "ten thousand"
   If n = 10010 Then Print "ten more": End
End Sub
)");
  auto r = quindle({"run", form, "--input", "wait 2147483647; wait 9; wait 1; wait 5"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ten thousand\nten more\n");
  for (const char *bad : {"wait -1", "wait 2147483648", "wait", "wait 1 2", "wait 1.5"}) {
    auto b = quindle({"run", form, "--input", bad});
    EXPECT_EQ(b.status, 2) << bad;
    EXPECT_NE(b.err.find("bad input event"), std::string::npos) << bad;
  }
}

// Unloading the form from its own Timer event ends the program; the timer
// goes with the form's window and fires no more.
TEST_F(TimerControl, AHandlerThatUnloadsItsFormEndsItsTimer) {
  const std::string form = writeFile("unload.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1500
   ClientWidth     =   3000
   Begin Timer Tick
      Interval        =   100
   End
End
Dim n As Integer

Sub Tick_Timer ()
   n = n + 1
   Print "tick"; n
   If n = 2 Then Unload Form1
End Sub

Sub Form_Unload (Cancel As Integer)
   Print "unloaded"
End Sub
)");
  auto r = quindle({"run", form, "--input", "wait 1000; wait 1000", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "tick 1 \ntick 2 \nunloaded\n");
}

TEST_F(TimerControl, ATimerIsListedButNotSeenAtRunTime) {
  const std::string form = writeFile("seen.frm", kTimersForm);
  const std::string png = command_test::testFolder() + "/seen.png";
  auto r = quindle({"run", form, "--input", "wait 350", "--list", "--screenshot", png});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "fast 1 \nfast 2 \nslow\nfast 3 \nSlow interval=250\nSlow enabled=-1\n"
                   "Fast interval=100\nFast enabled=0\nNever interval=10\nNever enabled=0\n");
  Image image;
  ASSERT_TRUE(readPng(png, image));
  EXPECT_EQ(image.count(0xFFFFFF), static_cast<long>(image.width) * image.height)
      << "nothing but the form's white";
}

} // namespace
