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
        BadForm{"", 1, "VERSION"}, BadForm{"VERSION 2.00\nBegin Picture P\n", 2, "Begin Form"},
        BadForm{"VERSION 2.00\nBegin Form F\n", 3, "has no End"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Colour = 1\nEnd\n", 3, "unknown form property"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Left 12\n", 4,
                "NAME = VALUE"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Left = 1x\n", 4,
                "bad value"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Tag = \"open\n", 4,
                "unterminated"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n   End\n   Begin Quindle q\n", 5,
                "duplicate control"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle 9Q\n", 3, "invalid name"},
        BadForm{"VERSION 2.00\nBegin Form F\n   Begin Quindle Q\n      Left = 1\n      Left = 2\n",
                5, "given twice"},
        BadForm{"VERSION 2.00\nBegin Form F\nEnd\nSub A ()\n  Frobnicate = = 2\nEnd Sub\n", 5,
                "expected an expression"}),
    CASE_NAMES(message));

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
