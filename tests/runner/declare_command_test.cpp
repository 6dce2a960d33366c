// Declare through the quindle command: SendMessage reaching a Quindle's own
// list box through its hWnd, GetFocus after a click, and the finder example,
// whose last search is kept in C:\WINDOWS\FINDER.INI on the program's drive.
#include <gtest/gtest.h>

#include <filesystem>

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::readBack;
using command_test::testFolder;
using command_test::writeFile;

namespace fs = std::filesystem;

namespace {

class DeclareCommand : public AccountedTest {};

TEST_F(DeclareCommand, SendMessageReachesTheListBoxOfAQuindle) {
  std::string form = writeFile(
      "send.frm",
      formText(
          {},
          R"(Declare Function SendMessage Lib "User" (ByVal hWnd As Integer, ByVal wMsg As Integer, ByVal wParam As Integer, lParam As Any) As Long
Declare Function GetFocus Lib "User" () As Integer
Const LB_GETCOUNT = &H40C, LB_FINDSTRING = &H410, LB_GETTEXTLEN = &H40B
Sub Form_Load ()
   Quindle1.AddItem "Apples"
   Quindle1.AddItem "Bread"
   Quindle1.AddItem "Milk"
   Print SendMessage(Quindle1.hWnd, LB_GETCOUNT, 0, ByVal 0&)
   Print SendMessage(Quindle1.hWnd, LB_FINDSTRING, -1, ByVal "br")
   Print SendMessage(Quindle1.hWnd, LB_FINDSTRING, -1, ByVal "Zebra")
   Print SendMessage(Quindle1.hWnd, LB_GETTEXTLEN, 2, ByVal 0&)
End Sub
Sub Quindle1_Click ()
   Print GetFocus() = Quindle1.hWnd; Quindle1.ListIndex
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click 2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 3 \n 1 \n-1 \n 4 \n-1  2 \n");
}

TEST_F(DeclareCommand, TheFinderKeepsItsLastSearchInTheWindowsFolderOfItsDrive) {
  std::string finder = std::string(QUINDLE_SOURCE_DIR) + "/examples/finder/finder.frm";
  fs::path drive = fs::path(testFolder()) / "finder-drive";
  fs::remove_all(drive);
  fs::create_directories(drive);
  auto first = quindle(
      {"run", finder, "--drive", "C=" + drive.string(), "--input", "type \"pa\"", "--list"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out.substr(0, first.out.find("Plants")), "p finds Parsley\npa finds Parsley\n");
  EXPECT_NE(first.out.find("Search text=\"pa\""), std::string::npos) << first.out;
  EXPECT_EQ(readBack((drive / "WINDOWS" / "FINDER.INI").string()), "[Finder]\r\nLast=pa\r\n");
  auto second = quindle({"run", finder, "--drive", "C=" + drive.string(), "--list"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out.substr(0, second.out.find("Plants")), "pa finds Parsley\n");
  EXPECT_NE(second.out.find("Search text=\"pa\""), std::string::npos) << second.out;
}

} // namespace
