// DriveListBox, DirListBox and FileListBox on the drives --drive maps, as a
// program and a user drive them: the drives, the folders down to Path and
// below it, the files that match Pattern and the attribute properties, the
// events that tie them together, and the host's errors for what is not
// on a drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_harness.h"

using command_test::quindle;
using command_test::writeFile;

namespace {

namespace fs = std::filesystem;

class FileControls : public AccountedTest {
protected:
  // C: holds APPS (one file of a long name) and DATA (with SUB, and four
  // files), README.TXT and a hidden file; D: is empty.
  void SetUp() override {
    AccountedTest::SetUp();
    root_ = command_test::testFolder();
    c_ = root_ + "/c";
    d_ = root_ + "/d";
    fs::create_directories(c_ + "/DATA/SUB");
    fs::create_directories(c_ + "/APPS");
    fs::create_directories(d_);
    for (const char *name : {"README.TXT", ".profile", "DATA/a.txt", "DATA/b.doc", "DATA/c.bas",
                             "DATA/locked.txt", "APPS/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.txt"})
      writeFile("c/" + std::string(name), "x");
    fs::permissions(c_ + "/DATA/locked.txt", fs::perms::owner_read | fs::perms::group_read);
  }
  void TearDown() override {
    fs::permissions(c_ + "/DATA/locked.txt", fs::perms::owner_all);
    AccountedTest::TearDown();
  }
  command_test::Result run(const std::string &code, const std::string &input, bool list = false) {
    const std::string form = writeFile("files.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   6000
   Begin DriveListBox Drive1
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1815
   End
   Begin DirListBox Dir1
      Height          =   1800
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   1815
   End
   Begin FileListBox File1
      Height          =   1800
      Left            =   2040
      Pattern         =   "*.txt;*.doc"
      TabIndex        =   2
      Top             =   600
      Width           =   1815
   End
   Begin CommandButton Go
      Caption         =   "Go"
      Height          =   375
      Left            =   4080
      TabIndex        =   3
      Top             =   600
      Width           =   1215
   End
End
Sub Drive1_Change ()
   Print "Drive1_Change "; Drive1.Drive
   Dir1.Path = Drive1.Drive
End Sub
Sub Dir1_Change ()
   Print "Dir1_Change "; Dir1.Path
   File1.Path = Dir1.Path
End Sub
Sub Dir1_Click ()
   Print "Dir1_Click"; Dir1.ListIndex
End Sub
Sub File1_PathChange ()
   Print "File1_PathChange "; File1.Path; File1.ListCount
End Sub
Sub File1_PatternChange ()
   Print "File1_PatternChange "; File1.Pattern; File1.ListCount
End Sub
Sub File1_Click ()
   Print "File1_Click "; File1.FileName
End Sub
Sub File1_DblClick ()
   Print "File1_DblClick "; File1.FileName
End Sub
)" + code);
    std::vector<std::string> args = {"run",     form,      "--drive", "C=" + c_,
                                     "--drive", "D=" + d_, "--input", input};
    if (list)
      args.push_back("--list");
    return quindle(args);
  }
  std::string root_, c_, d_;
};

// The drives, the folders and the files at the start; a double click opens
// DATA (the third line), whose files follow through Change and PathChange;
// a click and a double click on a file; another drive chosen from the list.
TEST_F(FileControls, UsersOpenFoldersAndChooseFiles) {
  auto r = run(R"(
Sub Form_Load ()
   Print Drive1.Drive; Drive1.ListCount; " "; Dir1.Path; Dir1.ListCount; " ";
   Print Dir1.List(-1); " "; Dir1.List(0); " "; Dir1.List(1); " "; File1.Path; File1.ListCount
End Sub
)",
               "dblclick Dir1 2; click File1 1; dblclick File1 0; click Drive1 1", true);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c: 2  C:\\ 2  C:\\ C:\\APPS C:\\DATA C:\\ 1 \n"
                   "Dir1_Click 1 \nDir1_Change C:\\DATA\nFile1_PathChange C:\\DATA 3 \n"
                   "File1_Click b.doc\nFile1_Click a.txt\nFile1_DblClick a.txt\n"
                   "Drive1_Change d:\nDir1_Change D:\\\nFile1_PathChange D:\\ 0 \n"
                   "Drive1 item 0: text=\"c:\"\nDrive1 item 1: text=\"d:\"\nDrive1 drive=\"d:\"\n"
                   "Dir1 path=\"D:\\\\\"\nDir1 listindex=-1\n"
                   "File1 path=\"D:\\\\\"\nFile1 pattern=\"*.txt;*.doc\"\nFile1 filename=\"\"\n"
                   "Go caption=\"Go\"\n");
}

// The program moves them: List and ListIndex from the parents up (negative)
// to the folders below, Pattern with several patterns, FileName with a
// folder and a wildcard, and the attribute properties (a hidden file shows
// with Hidden, a read-only one only with ReadOnly).
TEST_F(FileControls, TheProgramSetsPathPatternAndAttributes) {
  auto r = run(R"(
Sub Go_Click ()
   Dir1.Path = "C:\DATA\SUB"
   Print Dir1.List(-1); " "; Dir1.List(-2); " "; Dir1.List(-3); " ["; Dir1.List(-4); "]"; Dir1.ListCount
   Dir1.ListIndex = -2
   Print Dir1.ListIndex; " "; Dir1.Path
   File1.Path = "C:\DATA"
   File1.Pattern = "*.BAS; *.txt"
   For i = 0 To File1.ListCount - 1: Print File1.List(i); " ";: Next: Print
   File1.ReadOnly = False
   Print File1.ListCount
   File1.FileName = "C:\*.*"
   Print File1.Path; File1.ListCount; File1.List(0)
   File1.Hidden = True
   Print File1.ListCount; File1.List(0)
   File1.FileName = "README.TXT"
   Print File1.ListIndex
End Sub
)",
               "click Go");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Dir1_Change C:\\DATA\\SUB\nFile1_PathChange C:\\DATA\\SUB 0 \n"
                   "C:\\DATA\\SUB C:\\DATA C:\\ [] 0 \n"
                   "Dir1_Click-2 \n-2  C:\\DATA\\SUB\n"
                   "File1_PathChange C:\\DATA 3 \n"
                   "File1_PatternChange *.BAS; *.txt 3 \n"
                   "a.txt c.bas locked.txt \n 2 \n"
                   "File1_PathChange C:\\ 1 \nFile1_PatternChange *.* 1 \n"
                   "C:\\ 1 README.TXT\n 2 .profile\n 1 \n");
}

// Nothing outside the drives: a folder that is not there (76), a drive not
// mapped (68), ".." above the root (76); ListIndex outside the list (380);
// a pattern of a thousand characters is taken and matches what it says,
// and one of 400 stars against a long name is answered at once.
TEST_F(FileControls, BadPathsAndValuesGiveTheHostsErrors) {
  auto r = run(R"BAS(
Sub Try (what As String)
   Print what; ":"; Err
   Err = 0
End Sub
Sub Go_Click ()
   On Error Resume Next
   Dir1.Path = "C:\NOPE": Try "Dir1 missing"
   File1.Path = "C:\..\..\etc": Try "File1 above the root"
   Drive1.Drive = "Q:": Try "Drive Q"
   Dir1.Path = "Q:\": Try "Dir1 on Q"
   Dir1.ListIndex = 2: Try "Dir1.ListIndex 2"
   Dir1.ListIndex = -2: Try "Dir1.ListIndex -2"
   Drive1.ListIndex = 2: Try "Drive1.ListIndex 2"
   File1.ListIndex = 1: Try "File1.ListIndex 1"
   File1.Pattern = String$(1000, "*"): Try "long pattern"
   Print File1.ListCount; Len(File1.Pattern)
   File1.Pattern = String$(999, "?"): Try "long question marks"
   Print File1.ListCount
   File1.Path = "C:\APPS"
   p$ = "": For i = 1 To 400: p$ = p$ & "*a": Next
   File1.Pattern = p$ & "*b"
   Print File1.ListCount;
   File1.Pattern = Left$(p$, 40) & "*"
   Print File1.ListCount
   File1.Path = "C:\"
   Print Dir1.Path; " "; File1.Path; " "; Drive1.Drive
End Sub
)BAS",
               "click Go");
  std::string stars; // the pattern the program builds: "*a" 400 times
  for (int i = 0; i < 400; ++i)
    stars += "*a";
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Dir1 missing: 76 \nFile1 above the root: 76 \nDrive Q: 68 \n"
                   "Dir1 on Q: 68 \nDir1.ListIndex 2: 380 \nDir1.ListIndex -2: 380 \n"
                   "Drive1.ListIndex 2: 380 \nFile1.ListIndex 1: 380 \n"
                   "File1_PatternChange " +
                       std::string(1000, '*') + " 1 \nlong pattern: 0 \n 1  1000 \n" +
                       "File1_PatternChange " + std::string(999, '?') +
                       " 0 \nlong question marks: 0 \n 0 \n" + "File1_PathChange C:\\APPS 0 \n" +
                       "File1_PatternChange " + stars + "*b 0 \n 0 " + "File1_PatternChange " +
                       stars.substr(0, 40) + "* 1 \n 1 \nFile1_PathChange C:\\ 0 \n" +
                       "C:\\ C:\\ c:\n");
}

} // namespace
