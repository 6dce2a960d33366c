// The host's Clipboard object and the text box's clipboard keys through the
// quindle command: text and pictures put and taken in the host's formats, the
// host's errors, --list's line, and a run that starts and ends with nothing
// on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"

using command_test::quindle;
using command_test::Result;
using command_test::writeFile;

namespace {

// Two text boxes, the first holding "Hello world", and the code.
std::string boxesForm(const std::string &code) {
  return writeFile("boxes.frm", "VERSION 2.00\nBegin Form Form1\n"
                                "   Begin TextBox Text1\n      Text = \"Hello world\"\n"
                                "      Width = 2000\n      Height = 300\n   End\n"
                                "   Begin TextBox Text2\n      Text = \"\"\n      Top = 400\n"
                                "      Width = 2000\n      Height = 300\n   End\nEnd\n" +
                                    code);
}

struct Case {
  const char *name;
  const char *code;
  const char *output;
};
void PrintTo(const Case &c, std::ostream *os) {
  *os << c.name;
}

class ClipboardObject : public AccountedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ClipboardObject, AnswersAsTheHostDoes) {
  writeFile("red.bmp", command_test::bmpBytes(8, 8, 0xFF0000));
  Result r = quindle(
      {"run", boxesForm(std::string("Sub Form_Load ()\n") + GetParam().code + "\nEnd Sub\n")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipboardObject,
    ::testing::Values(
        Case{"a run starts with nothing on it",
             " Debug.Print \"[\"; Clipboard.GetText(); \"]\"; Clipboard.GetFormat(1); "
             "Clipboard.GetFormat(2); Clipboard.GetData() = 0",
             "[] 0  0 -1 \n"},
        Case{"text put and taken, in either text format",
             " Clipboard.SetText \"abc\"\n Debug.Print Clipboard.GetText; Clipboard.GetText(1); "
             "Clipboard.GetFormat(1); Clipboard.GetFormat(2)\n"
             " Clipboard.SetText \"link\", &HBF00\n Debug.Print Clipboard.GetText(&HBF00); "
             "Clipboard.GetText()",
             "abcabc-1  0 \nlinkabc\n"},
        Case{"Clear takes everything",
             " Clipboard.SetText \"abc\"\n Clipboard.SetData LoadPicture(\"red.bmp\")\n"
             " Clipboard.Clear\n Debug.Print \"[\"; Clipboard.GetText; \"]\"; "
             "Clipboard.GetFormat(2); Clipboard.GetData() = 0",
             "[] 0 -1 \n"},
        Case{"a picture beside the text, and no text from a picture alone",
             " Clipboard.SetText \"abc\"\n Clipboard.SetData LoadPicture(\"red.bmp\")\n"
             " Debug.Print Clipboard.GetFormat(1); Clipboard.GetFormat(2); Clipboard.GetFormat(8); "
             "Clipboard.GetData() <> 0; Clipboard.GetData(2) <> 0; Clipboard.GetData(3) = 0\n"
             " Clipboard.Clear\n Clipboard.SetData LoadPicture(\"red.bmp\"), 2\n"
             " Debug.Print \"[\"; Clipboard.GetText(); \"]\"",
             "-1 -1  0 -1 -1 -1 \n[]\n"},
        Case{"a long text whole",
             " Clipboard.SetText String$(65000, \"x\") & \"y\"\n"
             " s$ = Clipboard.GetText()\n Debug.Print Len(s$); Right$(s$, 2)",
             " 65001 xy\n"},
        Case{"the host's errors",
             " On Error Resume Next\n Clipboard.SetText \"x\", 2: Debug.Print Err: Err = 0\n"
             " s = Clipboard.GetText(2): Debug.Print Err: Err = 0\n"
             " s = Clipboard.GetFormat(99): Debug.Print Err: Err = 0\n"
             " Clipboard.SetData \"text\": Debug.Print Err: Err = 0\n"
             " Clipboard.SetData LoadPicture(\"red.bmp\"), 1: Debug.Print Err: Err = 0\n"
             " Clipboard.Refresh: Debug.Print Err: Err = 0\n"
             " Clipboard.SetText: Debug.Print Err: Err = 0",
             " 5 \n 5 \n 5 \n 13 \n 5 \n 438 \n 449 \n"}),
    CASE_NAMES(name));

class ClipboardKeys : public AccountedTest {};

// The edit's keys as the system has them: Ctrl+C and Ctrl+Ins copy, Ctrl+X and
// Shift+Del cut, Ctrl+V and Shift+Ins paste; a single line takes a pasted text
// up to its first line break.
TEST_F(ClipboardKeys, TheTextBoxCopiesCutsAndPastesThroughIt) {
  const std::string form =
      boxesForm("Sub Form_Load ()\n   Clipboard.SetText \"one\" & Chr$(13) & Chr$(10) & \"two\"\n"
                "End Sub\nSub Text2_LostFocus ()\n   Debug.Print \"[\"; Clipboard.GetText(); "
                "\"]\"\nEnd Sub\n");
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"focus Text2; key SHIFT+INSERT; key CTRL+V; focus Text1",
       "[one\r\ntwo]\nText1 text=\"Hello world\"\nText2 text=\"oneone\"\n"
       "Clipboard text=\"one\\r\\ntwo\"\n"},
      {"focus Text1; key END; key SHIFT+LEFT; key SHIFT+LEFT; key CTRL+C; focus Text2; key CTRL+V",
       "Text1 text=\"Hello world\"\nText2 text=\"ld\"\nClipboard text=\"ld\"\n"},
      {"focus Text1; key SHIFT+END; key CTRL+INSERT; key HOME; key SHIFT+RIGHT; key CTRL+X",
       "Text1 text=\"ello world\"\nText2 text=\"\"\nClipboard text=\"H\"\n"},
      {"focus Text1; key END; key SHIFT+HOME; key SHIFT+DELETE; focus Text2; key SHIFT+INSERT",
       "Text1 text=\"\"\nText2 text=\"Hello world\"\nClipboard text=\"Hello world\"\n"},
  };
  for (const auto &[input, output] : cases) {
    Result r = quindle({"run", form, "--input", input, "--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, output) << input;
  }
}

// What one run leaves is not there for the next, in the same process.
TEST_F(ClipboardKeys, EachRunStartsWithAnEmptyClipboard) {
  Result first = quindle({"run",
                          boxesForm("Sub Form_Load ()\n   Clipboard.SetText \"left\"\n"
                                    "End Sub\n"),
                          "--list"});
  EXPECT_EQ(first.out, "Text1 text=\"Hello world\"\nText2 text=\"\"\nClipboard text=\"left\"\n");
  Result second = quindle({"run",
                           boxesForm("Sub Form_Load ()\n   Debug.Print \"[\"; Clipboard.GetText(); "
                                     "\"]\"\nEnd Sub\n"),
                           "--input", "focus Text2; key SHIFT+INSERT", "--list"});
  EXPECT_EQ(second.out, "[]\nText1 text=\"Hello world\"\nText2 text=\"\"\n");
}

// GetData gives a picture of its own, which outlives what the clipboard held.
TEST_F(ClipboardKeys, APictureComesBackAsACopy) {
  writeFile("red.bmp", command_test::bmpBytes(8, 8, 0xFF0000));
  Result r = quindle(
      {"run",
       boxesForm("Sub Form_Load ()\n   Clipboard.SetData LoadPicture(\"red.bmp\")\n"
                 "   p = Clipboard.GetData()\n   Clipboard.Clear\n"
                 "   Debug.Print p <> 0; Clipboard.GetFormat(2)\n"
                 "   Clipboard.SetData p\n   Debug.Print Clipboard.GetFormat(2)\nEnd Sub\n")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "-1  0 \n-1 \n");
}

} // namespace
