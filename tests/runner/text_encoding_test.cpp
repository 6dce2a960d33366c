// The text of a form is Windows-1252 (a UTF-8 form with a byte-order mark is
// converted to it); what the command writes is UTF-8.
#include <gtest/gtest.h>

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

class TextEncoding : public AccountedTest {};

TEST_F(TextEncoding, WindowsTextIsWrittenAsUtf8) {
  // é is E9, the euro sign 80, the opening quote 93, y with diaeresis FF in Windows-1252.
  std::string form = writeFile("cafe.frm", formText({}, "Sub Form_Load ()\n"
                                                        "   Print \"Caf\xE9\"; Len(\"Caf\xE9\")\n"
                                                        "   Print \"\x80\x93\xFF\"; Asc(\"\xE9\")\n"
                                                        "   Print \"\xE9\"; Tab(3); \"x\"\n"
                                                        "   Quindle1.AddItem \"Cr\xE8me\"\n"
                                                        "   MsgBox \"\xC0 bient\xF4t\"\n"
                                                        "End Sub\n"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Café 4 \n"
                   "€“ÿ 233 \n"
                   "é x\n"
                   "À bientôt\n"
                   "Quindle1 item 0: checked=0 text=\"Crème\"\n");
}

TEST_F(TextEncoding, AUtf8FormWithAByteOrderMarkIsConverted) {
  std::string form =
      writeFile("bom.frm", kBom + formText({}, "Sub Form_Load ()\n"
                                               "   Print \"Café €\"; Len(\"Café €\"); Asc(\"é\")\n"
                                               "   Quindle1.AddItem \"Crème\"\n"
                                               "End Sub\n"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Café € 6  233 \nQuindle1 item 0: checked=0 text=\"Crème\"\n");
}

TEST_F(TextEncoding, ErrorsQuoteTheProgramsTextAsUtf8) {
  std::string form =
      writeFile("missing.frm",
                formText({}, "Sub Form_Load ()\n   p = LoadPicture(\"caf\xE9.bmp\")\nEnd Sub\n"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Run-time error '53': File not found: café.bmp");
}

TEST_F(TextEncoding, PathsInTheFormNameTheFilesOfThisSystem) {
  writeFile("caf\xC3\xA9.bmp", command_test::bmpBytes(16, 16, 0x00FF00)); // café.bmp in UTF-8
  std::string form = writeFile(
      "paths.frm", formText({"PictureChecked  =   \"caf\xE9.bmp\""},
                            "Sub Form_Load ()\n   Print LoadPicture(\"caf\xE9.bmp\") > 0; "
                            "Quindle1.PictureChecked > 0\nEnd Sub\n"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "-1 -1 \n");
}

TEST_F(TextEncoding, TheCommandLinesTextReachesTheFormAsWindowsText) {
  std::string form = writeFile("typed.frm", R"(VERSION 2.00
Begin Form Form1
   Begin TextBox Text1
      Width = 1200
      Height = 300
   End
End
Sub Text1_KeyPress (KeyAscii As Integer)
   Print KeyAscii;
End Sub
)");
  auto typed = quindle({"run", form, "--input", "focus Text1; type \"é€\""});
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.out, " 233  128 \n") << "each character as Windows-1252 gives it";
  auto unknown = quindle({"run", form, "--input", "type \"中\""});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("bad input event"), std::string::npos) << unknown.err;

  std::string saved = command_test::testFolder() + "/saved.frm";
  auto set =
      quindle({"design", form, "--set", "Text1.Text=Crème", "--sheet", "Text1", "--save", saved});
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_NE(set.out.find("Text = Crème\n"), std::string::npos) << set.out;
  EXPECT_NE(command_test::readBack(saved).find("\"Cr\xE8me\""), std::string::npos)
      << "a form is saved as Windows-1252";
  auto escaped = quindle({"design", form, "--set", "Text1.Tag=Crème\r\n", "--sheet", "Text1"});
  EXPECT_EQ(escaped.status, 0) << escaped.err;
  EXPECT_NE(escaped.out.find("Tag = Crème\\r\\n\n"), std::string::npos)
      << "a value escaped onto its line is still UTF-8 once:\n"
      << escaped.out;
  auto refused = quindle({"design", form, "--set", "Text1.Text=中"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("the character U+4E2D has no Windows-1252 form"), std::string::npos)
      << refused.err;
}

TEST_F(TextEncoding, TextThatCannotBeReadIsRefusedNamingTheLine) {
  const struct {
    const char *name;
    std::string bytes;
    int line;
    const char *message;
  } cases[] = {
      {"a character Windows-1252 lacks",
       kBom + formText({}, "Sub Form_Load ()\n   Print \"中\"\nEnd Sub\n"), 14,
       "the character U+4E2D has no Windows-1252 form"},
      {"a control character Windows-1252 lacks",
       kBom + formText({}, "Sub Form_Load ()\n   Print \"\xC2\x80\"\nEnd Sub\n"), 14,
       "the character U+0080 has no Windows-1252 form"},
      {"a broken UTF-8 sequence",
       kBom + formText({}, "Sub Form_Load ()\n\n   Print \"\xC3(\"\nEnd Sub\n"), 15,
       "not valid UTF-8"},
      {"an overlong UTF-8 sequence",
       kBom + formText({}, "Sub Form_Load ()\n   Print \"\xC0\xAF\"\nEnd Sub\n"), 14,
       "not valid UTF-8"},
      {"a NUL in the code",
       formText({}, std::string("Sub Form_Load ()\n   x = 1\0\nEnd Sub\n", 35)), 14,
       "invalid character"},
      {"a NUL in the form block",
       std::string("VERSION 2.00\nBegin Form Form1\n   Caption = \"a\0b\"\nEnd\n", 51), 3,
       "invalid character"},
  };
  for (const auto &c : cases) {
    std::string form = writeFile("bad.frm", c.bytes);
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 2) << c.name;
    std::string prefix = form + ":" + std::to_string(c.line) + ": ";
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

} // namespace
