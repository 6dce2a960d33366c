// InputBox as a user meets it: the host's dialog with the prompt, OK and
// Cancel, and the edit box holding the default text; answered from the
// input (a text typed over the default, Cancel, keys), or by OK.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class InputBoxes : public AccountedTest {};

const char *const kAskForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Ask"
   ClientHeight    =   1800
   ClientWidth     =   3600
End
Sub Form_Click ()
   n$ = InputBox$("Your name?", "Greeting", "Bob")
   Print "[" & n$ & "]"
End Sub
)";

TEST_F(InputBoxes, TheAnswerIsTheTextTypedOverTheDefaultAndCancelIsEmpty) {
  const std::string form = writeFile("ask.frm", kAskForm);
  struct Case {
    const char *input, *out;
  } const cases[] = {
      {"click Form1", "[Bob]\n"}, // OK, as Enter gives it
      {"answer \"Alice Smith\"; click Form1", "[Alice Smith]\n"},
      {"click Form1; answer \"\"", "[]\n"},
      {"click Form1; answer CANCEL", "[]\n"},
      {"click Form1; answer OK", "[Bob]\n"},
      // Keys reach the edit box, the default text selected: typing replaces it.
      {"click Form1; type \"Zed\"; key ENTER", "[Zed]\n"},
      {"click Form1; key END; type \"by\"; key ENTER", "[Bobby]\n"},
      {"click Form1; type \"x\"; key ESC", "[]\n"},
      // Tab to Cancel, Enter presses it.
      {"click Form1; key TAB; key TAB; key ENTER", "[]\n"},
      {"answer \"caf\xC3\xA9\"; click Form1", "[caf\xC3\xA9]\n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

TEST_F(InputBoxes, AnswersTheBoxCannotTakeAndBadPlacesAreRefused) {
  const std::string form = writeFile("ask.frm", kAskForm);
  auto r = quindle({"run", form, "--input", "click Form1; answer YES"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("quindle: answer YES: the dialog \"Greeting\" has no such button (its "
                       "buttons: OK, Cancel)"),
            std::string::npos)
      << r.err;
  // The place: both or neither, each in Integer's range of twips.
  struct Case {
    const char *call, *out;
  } const cases[] = {
      {"InputBox(\"p\", \"t\", \"d\", -1E+30, 0)", " 6 \n"},
      {"InputBox(\"p\", \"t\", \"d\", 100)", " 449 \n"},
      {"InputBox(\"p\", \"t\", \"d\", 1500, 1500)", "d 0 \n"},
      {"InputBox(\"p\", String$(1000, \"T\"))", " 0 \n"},
      {"InputBox(String$(5000, \"p\") & \" \" & String$(5000, \"q\"))", " 0 \n"},
  };
  for (const Case &c : cases) {
    const std::string place = writeFile("place.frm", std::string(R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1800
   ClientWidth     =   3600
End
Sub Form_Load ()
   On Error Resume Next
   x = )") + c.call + "\n   Print x; Err\nEnd Sub\n");
    auto p = quindle({"run", place});
    EXPECT_EQ(p.status, 0) << c.call << "\n" << p.err;
    EXPECT_EQ(p.out, c.out) << c.call;
  }
}

TEST_F(InputBoxes, TheBoxIsTheHostsPromptButtonsAndEditBox) {
  const std::string form = writeFile("ask.frm", kAskForm);
  const std::string png = command_test::testFolder() + "/ask.png";
  auto r = quindle({"run", form, "--input", "click Form1; screenshot " + png + "; answer OK"});
  ASSERT_EQ(r.status, 0) << r.err;
  Image box;
  ASSERT_TRUE(readPng(png, box));
  // The prompt's black text at the top left, two buttons (grey faces) at the
  // right, the edit box across the bottom with the default text selected
  // (white on the highlight's navy).
  const int w = box.width, h = box.height;
  EXPECT_GT(box.count(0x000000, 0, 20, w / 2, h / 3), 30);
  EXPECT_GT(box.count(0xC0C0C0, w * 3 / 4, 20, w / 4, h / 2), 400);
  EXPECT_EQ(box.count(0xC0C0C0, 8, 30, w / 2, h - 38), 0);
  EXPECT_GT(box.count(0x000080, 0, h * 2 / 3, w / 4, h / 3), 20);
}

} // namespace
