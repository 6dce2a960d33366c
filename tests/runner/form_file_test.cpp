// Reading and writing the text form format, without a host.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "form_reader.h"
#include "form_writer.h"

namespace {

using quindle::PropertyText;

class FormFiles : public AccountedTest {};

const char *const kForm = "VERSION 2.00\n"
                          "Begin Form Shop\n"
                          "   Caption         =   \"Say \"\"hi\"\"\"\n"
                          "   ClientWidth     =   4800\n"
                          "   Begin Quindle List1\n"
                          "      Left            =   120\n"
                          "      BackColor       =   &H00FF8000&\n"
                          "      PictureChecked  =   \"check.bmp\"\n"
                          "      PictureUnchecked=   \"Shop.frx\":001A\n"
                          "   End\n"
                          "   Begin Quindle List2\n"
                          "   End\n"
                          "End\n"
                          "Sub Form_Load ()\n"
                          "End Sub\n";

TEST_F(FormFiles, ReadTheFormItsControlsAndWhereTheCodeStarts) {
  quindle::LoadedForm loaded = quindle::loadForm(kForm, "shop.frm");
  const quindle::FormFile &f = loaded.form;
  EXPECT_EQ(f.name, "Shop");
  ASSERT_TRUE(f.find("caption"));
  EXPECT_EQ(f.find("Caption")->value.text, "Say \"hi\"");
  ASSERT_EQ(f.controls.size(), 2u);
  EXPECT_EQ(f.controls[0].name, "List1");
  EXPECT_EQ(f.controls[0].line, 5);
  EXPECT_EQ(f.controls[0].find("BackColor")->value.number, 0xFF8000);
  const PropertyText &side = f.controls[0].find("PictureUnchecked")->value;
  EXPECT_EQ(side.kind, PropertyText::Kind::SideFile);
  EXPECT_EQ(side.text, "Shop.frx");
  EXPECT_EQ(side.offset, 0x1Au);
  EXPECT_EQ(f.codeLine, 14);
  EXPECT_TRUE(loaded.program.find("form_load"));
}

// A file an old editor ended with the DOS end-of-file mark reads the same.
TEST_F(FormFiles, AFormEndingWithTheDosEndOfFileMarkReadsTheSame) {
  quindle::LoadedForm loaded = quindle::loadForm(std::string(kForm) + "\x1A", "shop.frm");
  ASSERT_EQ(loaded.form.controls.size(), 2u);
  EXPECT_EQ(loaded.form.controls[1].name, "List2");
  EXPECT_TRUE(loaded.program.find("form_load"));
}

struct BadForm {
  const char *text;
  int line;
  const char *message;
};
void PrintTo(const BadForm &c, std::ostream *os) {
  *os << c.message;
}

class BadForms : public AccountedTest, public ::testing::WithParamInterface<BadForm> {};

TEST_P(BadForms, NameTheLine) {
  try {
    quindle::loadForm(GetParam().text, "bad.frm");
    ADD_FAILURE() << "accepted";
  } catch (const basic::SourceError &e) {
    EXPECT_EQ(e.describe().rfind("bad.frm:" + std::to_string(GetParam().line) + ": ", 0), 0u)
        << e.describe();
    EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadForms,
    ::testing::Values(
        BadForm{"", 1, "VERSION"},
        // Text without its VERSION line, not the binary format.
        BadForm{"Begin Form F\n\x1A\n", 1, "expected VERSION"},
        BadForm{"VERSION 2.00\nBegin Picture P\n", 2, "Begin Form"},
        BadForm{"VERSION 2.00\nBegin Form F\n", 3, "has no End"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Left 12\n", 4,
                "NAME = VALUE"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Left = 1x\n", 4,
                "bad value"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Tag = \"open\n", 4,
                "unterminated"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle 9Q\n", 3, "invalid name"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Menu m\n      Shortcut = ^NN\n", 4,
                "bad value"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle x%y\n", 3, "invalid name"},
        BadForm{"VERSION 2.00\nBegin Form F\nEnd\nSub A ()\n  Frobnicate = = 2\nEnd Sub\n", 5,
                "expected an expression"}),
    CASE_NAMES(message));

// Lines the host cannot apply are left out with a warning naming the line
// and what they are about; the rest of the form is read.
struct LeftOut {
  const char *name;
  const char *block; // the lines inside Begin Form F ... End
  int line;
  const char *subject;
  const char *reason;
};
void PrintTo(const LeftOut &c, std::ostream *os) {
  *os << c.name;
}

class LeftOutLines : public AccountedTest, public ::testing::WithParamInterface<LeftOut> {};

TEST_P(LeftOutLines, AreWarningsAndTheRestIsRead) {
  const LeftOut &c = GetParam();
  quindle::FormFile f = quindle::readForm(std::string("VERSION 2.00\nBegin Form F\n") + c.block +
                                              "   Begin Quindle Last\n   End\nEnd\n",
                                          "warn.frm");
  ASSERT_EQ(f.warnings.size(), 1u);
  EXPECT_EQ(f.warnings[0].line, c.line);
  EXPECT_EQ(f.warnings[0].subject, c.subject);
  EXPECT_NE(f.warnings[0].reason.find(c.reason), std::string::npos) << f.warnings[0].reason;
  ASSERT_FALSE(f.controls.empty());
  EXPECT_EQ(f.controls.back().name, "Last") << "the form is read to its end";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeftOutLines,
    ::testing::Values(
        LeftOut{"unknown form property", "   Colour = 1\n", 3, "F.Colour", "not a property"},
        LeftOut{"form property twice", "   Caption = \"a\"\n   Caption = \"b\"\n", 4, "F.Caption",
                "given twice"},
        LeftOut{"property twice", "   Begin Quindle Q\n      Left = 1\n      Left = 2\n   End\n", 5,
                "Q.Left", "given twice"},
        LeftOut{"second control of a name",
                "   Begin Quindle Q\n   End\n   Begin Quindle q\n   End\n", 5, "q",
                "without Index"},
        LeftOut{"a member after a control of its name without Index",
                "   Begin Quindle Q\n   End\n   Begin Quindle Q\n      Index = 1\n   End\n", 5, "Q",
                "without Index"},
        LeftOut{"a control after members of its name",
                "   Begin Label Q\n      Index = 0\n   End\n   Begin Label Q\n   End\n", 6, "Q",
                "without Index"},
        LeftOut{"two members of one Index",
                "   Begin Label Q\n      Index = 2\n   End\n   Begin Label Q\n      Index = 2\n"
                "   End\n",
                6, "Q", "a second member of its control array with this Index"},
        LeftOut{"a member of another class",
                "   Begin Label Q\n      Index = 0\n   End\n   Begin TextBox Q\n      Index = 1\n"
                "   End\n",
                6, "Q", "a member of a control array of another class"},
        LeftOut{"the form's name", "   Begin Quindle f\n   End\n", 3, "f",
                "the form has this name"},
        LeftOut{"inside a control of its name",
                "   Begin Frame Q\n      Begin Quindle Q\n      End\n   End\n", 4, "Q",
                "without Index"}),
    CASE_NAMES(name));

TEST_F(FormFiles, ControlsInsideControlsAreReadAsTheirChildren) {
  quindle::FormFile f = quindle::readForm("VERSION 2.00\nBegin Form F\n   Begin Frame Box\n"
                                          "      Begin Quindle Inner\n         Left = 5\n"
                                          "      End\n   End\nEnd\n",
                                          "nest.frm");
  ASSERT_EQ(f.controls.size(), 1u);
  ASSERT_EQ(f.controls[0].children.size(), 1u);
  EXPECT_EQ(f.controls[0].children[0].name, "Inner");
  EXPECT_EQ(f.controls[0].children[0].find("Left")->value.number, 5);
  EXPECT_TRUE(f.warnings.empty());
}

TEST_F(BadForms, TooManyControlsAndTooDeepNestingAreRefused) {
  std::string many = "VERSION 2.00\nBegin Form F\n";
  for (int i = 0; i < 500; ++i)
    many += "   Begin Quindle Q" + std::to_string(i) + "\n   End\n";
  std::string deep = "VERSION 2.00\nBegin Form F\n";
  for (int i = 0; i < 40; ++i)
    deep += "Begin Frame F" + std::to_string(i) + "\n";
  for (const auto &[text, message] :
       {std::pair{many, "too many controls (a form holds at most 254)"},
        std::pair{deep, "nested too deeply"}}) {
    try {
      quindle::readForm(text + "End\n", "many.frm");
      ADD_FAILURE() << "accepted";
    } catch (const basic::SourceError &e) {
      EXPECT_NE(e.message.find(message), std::string::npos) << e.message;
    }
  }
}

TEST_F(BadForms, HugeLinesAndBinaryJunkAreRefusedNotCrashedOn) {
  std::string junk;
  for (int i = 0; i < 4096; ++i)
    junk += static_cast<char>((i * 7919) & 0xFF);
  const std::string cases[] = {
      std::string(100000, 'x'),
      "VERSION 2.00\nBegin Form F\n   Caption = \"" + std::string(100000, 'c') + "\"\nEnd\n",
      "VERSION 2.00\nBegin Form F\nEnd\nSub A ()\n" + std::string(100000, ' ') + "x = 1\nEnd Sub\n",
      junk,
      std::string("VERSION 2.00\nBegin Form F\0\nEnd\n", 30),
  };
  for (const auto &text : cases)
    EXPECT_THROW(quindle::loadForm(text, "bad.frm"), basic::SourceError);
}

TEST_F(FormFiles, WrittenFormsReadBackWithPicturesInTheSideFile) {
  quindle::SavedForm saved;
  saved.name = "Form1";
  saved.caption = "Quote \" me";
  saved.clientWidth = 4800;
  saved.clientHeight = 3600;
  saved.code = "Sub Form_Load ()\nEnd Sub\n";
  saved.controls.push_back({"Quindle",
                            "Quindle1",
                            {{"Left", int64_t{120}},
                             {"PictureChecked", vbhost::PictureValue{5}},
                             {"PictureUnchecked", vbhost::PictureValue{0}},
                             {"PictureWidth", int64_t{20}},
                             {"Tag", std::string("a\"b")}}});
  std::string why;
  auto written = quindle::writeForm(
      saved, "Form1.frx",
      [](HPIC h) -> std::optional<std::string> {
        if (h == 5)
          return std::string("BM-bytes");
        return std::nullopt;
      },
      why);
  ASSERT_TRUE(written) << why;
  EXPECT_EQ(written->sideFile, std::string("\x08\0\0\0BM-bytes", 12));
  quindle::LoadedForm back = quindle::loadForm(written->text, "Form1.frm");
  ASSERT_EQ(back.form.controls.size(), 1u);
  const quindle::ControlBlock &c = back.form.controls[0];
  EXPECT_EQ(c.find("PictureChecked")->value.kind, PropertyText::Kind::SideFile);
  EXPECT_EQ(c.find("PictureChecked")->value.offset, 0u);
  EXPECT_EQ(c.find("PictureUnchecked"), nullptr) << "the empty picture is not written";
  EXPECT_EQ(c.find("PictureWidth")->value.number, 20);
  EXPECT_EQ(c.find("Tag")->value.text, "a\"b");
  EXPECT_EQ(back.form.find("Caption")->value.text, "Quote \" me");
  EXPECT_TRUE(back.program.find("Form_Load"));

  saved.controls[0].values.push_back({"PictureUnchecked", vbhost::PictureValue{6}});
  EXPECT_FALSE(quindle::writeForm(
      saved, "Form1.frx", [](HPIC) { return std::nullopt; }, why));
  EXPECT_NE(why.find("PictureChecked"), std::string::npos);
}

} // namespace
