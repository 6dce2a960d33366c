// The host's Printer object through the quindle command: the graphics and
// text methods on letter pages of a 300-dot-per-inch printer (8.5 by 11
// inches: 2550 by 3300 dots), NewPage and EndDoc, the pages as PNG files in
// the folder --printer names, or nowhere, said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::Result;
using command_test::testFolder;
using command_test::writeFile;

namespace {

class PrinterObject : public AccountedTest {
protected:
  // Runs Form_Load's code; the pages go to the test's folder "pages" when
  // toFolder.
  Result run(const std::string &code, bool toFolder = true) {
    const std::string form =
        writeFile("printing.frm",
                  "VERSION 2.00\nBegin Form Form1\nEnd\nSub Form_Load ()\n" + code + "\nEnd Sub\n");
    std::filesystem::create_directories(pages());
    std::vector<std::string> args{"run", form};
    if (toFolder)
      args.insert(args.end(), {"--printer", pages()});
    return quindle(args);
  }
  static std::string pages() { return testFolder() + "/pages"; }
  static long files() {
    long n = 0;
    for ([[maybe_unused]] const auto &f : std::filesystem::directory_iterator(pages()))
      ++n;
    return n;
  }
};

TEST_F(PrinterObject, PagesAreLetterSheetsAt300DotsPerInch) {
  Result r = run(R"(
   Debug.Print Printer.Width; Printer.Height; Printer.Page
   Printer.ScaleMode = 5
   Debug.Print Printer.ScaleWidth; Printer.ScaleHeight
   Printer.ScaleMode = 3
   Debug.Print Printer.ScaleWidth; Printer.ScaleHeight
   Printer.Line (300, 300)-(900, 600), RGB(255, 0, 0), BF
   Printer.CurrentX = 0: Printer.CurrentY = 0
   Printer.Print "Quindle";
   Debug.Print Printer.CurrentX > 0; Printer.CurrentY
   Printer.NewPage
   Debug.Print Printer.Page; Printer.CurrentX; Printer.CurrentY
   Printer.ScaleMode = 1
   Printer.Circle (7200, 7200), 1440, RGB(0, 0, 255)
   Printer.EndDoc
   Debug.Print Printer.Page)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 12240  15840  1 \n" // 8.5 by 11 inches in twips
                   " 8.5  11 \n"
                   " 2550  3300 \n"
                   "-1  0 \n"
                   " 2  0  0 \n" // the next page from its top left
                   " 1 \n");     // a new document
  EXPECT_EQ(files(), 2);
  Image first, second;
  ASSERT_TRUE(readPng(pages() + "/page1.png", first));
  ASSERT_TRUE(readPng(pages() + "/page2.png", second));
  EXPECT_EQ(first.width, 2550);
  EXPECT_EQ(first.height, 3300);
  EXPECT_EQ(first.count(0xFF0000), 601L * 301) << "the box with both its corners";
  EXPECT_GT(first.count(0), 0) << "the text in black";
  EXPECT_EQ(first.count(0, 0, 0, 400, 100), first.count(0)) << "at the page's top left";
  EXPECT_EQ(second.count(0xFF0000), 0) << "each page starts white";
  EXPECT_EQ(second.count(0x0000FF, 1200, 1200, 601, 601), second.count(0x0000FF))
      << "an inch round the middle of the page's fifth inch";
  EXPECT_GT(second.count(0x0000FF), 0);
}

// A line that would run past the foot of a page goes on the next one; with no
// folder the pages go nowhere, and the run says so once.
TEST_F(PrinterObject, LongPrintingFillsPagesOneAfterAnother) {
  Result r = run(R"(
   per = Int(Printer.ScaleHeight / Printer.TextHeight("A"))
   For i = 1 To 20000
      Printer.Print "Line"; i
   Next
   Debug.Print per > 40; Printer.Page = (20000 - 1) \ per + 1)",
                 false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "-1 -1 \n");
  EXPECT_EQ(r.err, "quindle: the printed pages go nowhere; give --printer DIR to keep them\n");
  EXPECT_EQ(files(), 0);
}

TEST_F(PrinterObject, ANewPageWithNothingOnItIsABlankSheet) {
  Result r = run("   Printer.NewPage\n   Printer.EndDoc\n   Printer.EndDoc");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(files(), 1) << "EndDoc of an untouched page sends nothing";
  Image blank;
  ASSERT_TRUE(readPng(pages() + "/page1.png", blank));
  EXPECT_EQ(blank.count(0xFFFFFF), 2550L * 3300);
}

TEST_F(PrinterObject, TheHostsErrors) {
  Result r = run(R"(
   On Error Resume Next
   Printer.Cls: Debug.Print Err: Err = 0
   Printer.AutoRedraw = True: Debug.Print Err: Err = 0
   Printer.Page = 3: Debug.Print Err: Err = 0
   Printer.Width = 100: Debug.Print Err: Err = 0
   Printer.FontSize = 0: Debug.Print Err: Err = 0
   s = Printer.Fonts(-1): Debug.Print Err: Err = 0
   s = Printer.Fonts(Printer.FontCount): Debug.Print Err: Err = 0
   Debug.Print Printer.FontCount; Printer.Fonts(0)
   Printer.NewPage 2: Debug.Print Err: Err = 0)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 438 \n 438 \n 383 \n 383 \n 380 \n 381 \n 381 \n 7 MS Sans Serif\n 450 \n");
  EXPECT_EQ(files(), 0);
}

TEST_F(PrinterObject, AFolderThatCannotTakeThePagesIsRefused) {
  const std::string form = writeFile("p.frm", "VERSION 2.00\nBegin Form Form1\nEnd\n");
  Result missing = quindle({"run", form, "--printer", testFolder() + "/none"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.substr(0, missing.err.find('\n')),
            "quindle: --printer " + testFolder() + "/none: No such file or directory");
  Result file = quindle({"run", form, "--printer", form});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err.substr(0, file.err.find('\n')),
            "quindle: --printer " + form + ": not a folder");
}

// PrintForm sends the form's picture at its size on the screen (96 pixels an
// inch) on a page of its own, whatever the Printer's page holds.
TEST_F(PrinterObject, PrintFormSendsTheFormsPictureAtItsSize) {
  const std::string form =
      writeFile("shown.frm",
                "VERSION 2.00\nBegin Form Form1\n   ClientHeight = 2400\n"
                "   ClientWidth = 3600\nEnd\nSub Form_Load ()\n   Show\n   AutoRedraw = True\n"
                "   Line (150, 150)-(1635, 1635), RGB(255, 0, 0), BF\n"
                "   Printer.Print \"kept\"\n   PrintForm\n   Debug.Print Printer.Page\nEnd Sub\n");
  std::filesystem::create_directories(pages());
  Result r = quindle({"run", form, "--printer", pages()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 1 \n");
  EXPECT_EQ(files(), 2) << "the form's page, then the Printer's at the end";
  Image sheet;
  ASSERT_TRUE(readPng(pages() + "/page1.png", sheet));
  const long red = sheet.count(0xFF0000);
  EXPECT_NEAR(red, 100.0 * 100 * 300 / 96 * 300 / 96, 2 * 313)
      << "a 100-pixel square is 100 / 96 inch on paper";
  EXPECT_EQ(sheet.count(0xFF0000, 0, 0, 750, 500), red) << "the form's 240 x 160 at 300 dots";
  EXPECT_EQ(sheet.count(0), 0) << "nothing of the Printer's own page";
}

} // namespace
