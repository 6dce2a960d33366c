// MsgBox as a user meets it: the system's message box, answered from the
// input (`answer`, given before the click that opens it or right after),
// or by its default button; pictured with `screenshot` while it is open,
// laid out as the system lays it out (rows measured under Wine,
// tools/truth-probe-dialogs/wine-truth.txt).
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class MessageBoxes : public AccountedTest {};

// Ask opens a Yes/No/Cancel box (Cancel the default), Two opens two boxes
// in a row; Form_Load opens one when the form's Tag asks for it.
const char *const kBoxForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Boxes"
   ClientHeight    =   1800
   ClientWidth     =   3600
   Begin CommandButton Ask
      Caption         =   "Ask"
      Height          =   495
      Left            =   120
      Top             =   120
      Width           =   1215
   End
   Begin CommandButton Two
      Caption         =   "Two"
      Height          =   495
      Left            =   1440
      Top             =   120
      Width           =   1215
   End
End
Sub Ask_Click ()
   r = MsgBox("Save changes?", 3 + 32 + 512, "Project1")
   Print "asked"; r
End Sub
Sub Two_Click ()
   a = MsgBox("First", 1)
   b = MsgBox("Second", 2 + 256)
   Print a; b
End Sub
)";

TEST_F(MessageBoxes, AnAnswerGoesToTheNextBoxAndTheDefaultButtonAnswersTheRest) {
  const std::string form = writeFile("boxes.frm", kBoxForm);
  struct Case {
    const char *input, *out;
  } const cases[] = {
      // No answer: the default button (Cancel, 2), as Enter gives it.
      {"click Ask", "Save changes?\nasked 2 \n"},
      // Given before the click, or right after it: the user's reply.
      {"answer YES; click Ask", "Save changes?\nasked 6 \n"},
      {"click Ask; answer no", "Save changes?\nasked 7 \n"},
      // Queued answers go to the boxes in the order they open.
      {"answer CANCEL; answer IGNORE; click Two", "First\nSecond\n 2  5 \n"},
      {"answer OK; click Two; answer ABORT", "First\nSecond\n 1  3 \n"},
      // One answer, two boxes: the second takes its default (Retry, 4).
      {"answer CANCEL; click Two", "First\nSecond\n 2  4 \n"},
      {"answer YES; click Ask; click Ask; answer NO; click Ask",
       "Save changes?\nasked 6 \nSave changes?\nasked 7 \nSave changes?\nasked 2 \n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
  }
}

TEST_F(MessageBoxes, KeysGoToTheOpenBoxAsTheSystemsBoxTakesThem) {
  const std::string form = writeFile("keys.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1800
   ClientWidth     =   3600
End
Sub Form_Click ()
   Print MsgBox("OK alone", 0);
   Print MsgBox("OK and Cancel", 1);
   Print MsgBox("Yes and No", 4);
   Print MsgBox("Retry and Cancel", 5);
   Print MsgBox("Abort, Retry, Ignore", 2);
   Print MsgBox("Yes, No, Cancel", 3)
End Sub
)");
  // Escape: OK for a box of OK alone, else Cancel; N the No button's access
  // key; Tab moves to Cancel and Enter presses it; I is Ignore; a letter
  // that is no button's does nothing, and the default button answers at the
  // end of the input.
  auto r = quindle({"run", form, "--input",
                    "click Form1; key ESC; key ESC; key N; key TAB; key ENTER; key I; key Q"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "OK alone\n 1 OK and Cancel\n 2 Yes and No\n 7 Retry and Cancel\n 2 Abort, "
                   "Retry, Ignore\n 5 Yes, No, Cancel\n 6 \n");
}

TEST_F(MessageBoxes, AnAnswerTheBoxCannotTakeEndsTheRunAsBadInput) {
  const std::string form = writeFile("boxes.frm", kBoxForm);
  struct Case {
    const char *input, *err;
    int status;
  } const cases[] = {
      {"click Ask; answer RETRY",
       "quindle: answer RETRY: the dialog \"Project1\" has no such button (its buttons: Yes, "
       "No, Cancel)\n",
       2},
      {"answer \"Bob\"; click Ask",
       "quindle: answer \"Bob\": the dialog \"Project1\" takes a button (Yes, No, Cancel), not a "
       "text\n",
       2},
      {"answer MAYBE", "quindle: bad input event 'answer MAYBE'\n", 2},
      {"answer", "quindle: bad input event 'answer'\n", 2},
      // No box ever opens: the program runs, and the answer is warned of.
      {"answer YES", "quindle: warning: no dialog opened to take answer YES\n", 0},
      {"answer YES; click Ask; answer \"x\"\"y\"",
       "quindle: warning: no dialog opened to take answer \"x\"\"y\"\n", 0},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.input << "\n" << r.err;
  }
}

// Where the picture of a box has its client area: the frame is as wide on
// each side as below, the caption above.
struct Client {
  int x, y;
};
Client clientOf(const Image &box, int clientWidth, int clientHeight) {
  const int side = (box.width - clientWidth) / 2;
  return {side, box.height - clientHeight - side};
}

// A push button's frame is black; the default one's twice as thick.
bool hasButtonFrame(const Image &box, Client c, int x, int y, int w, int h, bool isDefault) {
  const int t = isDefault ? 2 : 1;
  const int mx = c.x + x + w / 2, my = c.y + y + h / 2;
  for (int i = 0; i < t; ++i)
    if (box.at(mx, c.y + y + i) != 0 || box.at(mx, c.y + y + h - 1 - i) != 0 ||
        box.at(c.x + x + i, my) != 0 || box.at(c.x + x + w - 1 - i, my) != 0)
      return false;
  // Just outside it, the box's white.
  return box.at(mx, c.y + y - 1) == 0xFFFFFF && box.at(c.x + x + w, my) == 0xFFFFFF;
}

TEST_F(MessageBoxes, TheBoxIsLaidOutAsTheSystemLaysItOut) {
  // Wine's rows whose text is short enough that its font does not decide
  // the size: the client area, each button (its place, size, whether it is
  // the default), the icon's place.
  struct Button {
    int x, y, w, h;
    bool isDefault;
  };
  struct Case {
    const char *call;
    int clientWidth, clientHeight;
    Button buttons[2];
    int iconX, iconY; // -1: none
  } const cases[] = {
      {"MsgBox \"Hi\", 0, \"Title\"", 98, 63, {{26, 29, 52, 26, true}, {}}, -1, -1},
      {"MsgBox \"Really?\", 4 + 48",
       167,
       82,
       {{26, 48, 52, 26, true}, {95, 48, 52, 26, false}},
       12,
       8},
      {"MsgBox \"Really?\", 4 + 48 + 256",
       167,
       82,
       {{26, 48, 52, 26, false}, {95, 48, 52, 26, true}},
       12,
       8},
      {"MsgBox \"Line\" & Chr$(13) & Chr$(10) & \"Line\" & Chr$(13) & Chr$(10) & \"Line\" & "
       "Chr$(13) & Chr$(10) & \"Line\" & Chr$(13) & Chr$(10) & \"Line\" & Chr$(13) & Chr$(10) "
       "& \"Line\" & Chr$(13) & Chr$(10) & \"End\", 64",
       98,
       141,
       {{26, 107, 52, 26, true}, {}},
       12,
       37},
  };
  for (const Case &c : cases) {
    const std::string form = writeFile("layout.frm", std::string(R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1800
   ClientWidth     =   3600
End
Sub Form_Load ()
   )") + c.call + "\nEnd Sub\n");
    const std::string png = command_test::testFolder() + "/box.png";
    auto r = quindle({"run", form, "--input", "screenshot " + png});
    ASSERT_EQ(r.status, 0) << c.call << "\n" << r.err;
    Image box;
    ASSERT_TRUE(readPng(png, box)) << c.call;
    const Client client = clientOf(box, c.clientWidth, c.clientHeight);
    // The frame of the system's modal dialogs: four pixels, a caption of twenty.
    EXPECT_EQ(box.width, c.clientWidth + 8) << c.call;
    EXPECT_EQ(box.height, c.clientHeight + 8 + 19) << c.call;
    for (const Button &b : c.buttons) {
      if (b.w) {
        EXPECT_TRUE(hasButtonFrame(box, client, b.x, b.y, b.w, b.h, b.isDefault))
            << c.call << " button at " << b.x;
      }
    }
    // The icon: a disc of the system's filling most of its square.
    const int iconX = c.iconX >= 0 ? c.iconX : 12, iconY = c.iconY >= 0 ? c.iconY : 8;
    const long painted = 32 * 32 - box.count(0xFFFFFF, client.x + iconX, client.y + iconY, 32, 32);
    EXPECT_EQ(painted > 400, c.iconX >= 0) << c.call << ": " << painted;
  }
}

} // namespace

namespace {

TEST_F(MessageBoxes, AVeryLongTextOrTitleIsCutAsTheHostCutsIt) {
  // 30,000 characters of short words: the box shows the first 1,024 (the
  // host's limit), which fit the screen; the program goes on, the whole
  // text printed. A title of 1,000 characters is drawn cut at the frame.
  const std::string form = writeFile("long.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1800
   ClientWidth     =   3600
End
Sub Form_Load ()
   For i = 1 To 10000: t = t & "ab ": Next
   r = MsgBox(t, 0, String$(1000, "T"))
   Print r; Len(t)
End Sub
)");
  const std::string png = command_test::testFolder() + "/long.png";
  auto r = quindle({"run", form, "--input", "screenshot " + png + "; answer OK"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(r.out.size() - 12), "\n 1  30000 \n");
  Image box;
  ASSERT_TRUE(readPng(png, box));
  EXPECT_GT(box.height, 200); // many lines
  EXPECT_LT(box.height, 768); // but not the whole text's 590 lines
  EXPECT_LT(box.width, 320);
}

} // namespace
