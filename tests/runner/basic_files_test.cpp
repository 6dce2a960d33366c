// Files on a mapped drive as a program sees them: the open modes, text and
// records written and read back, the names on the drive, and every way out
// of the drive refused with the host's error while nothing outside changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "accounted_test.h"
#include "basic_harness.h"
#include "case_names.h"

using basic_test::Failing;
using basic_test::runLines;
using basic_test::Shown;

using basic_test::readBytes;

namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path &p, const std::string &bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// C: holds LIST.TXT ("one", "two"), DATA\NOTE.TXT, INDATA (a link to DATA),
// OUT (a link to a folder outside the drive, holding SECRET.TXT) and PIPE (a
// named pipe); D: is not mapped.
class DriveFixture : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    root_ = basic_test::freshTestFolder("quindle-drive-");
    fs::create_directories(root_ / "C" / "DATA");
    fs::create_directories(root_ / "outside");
    writeBytes(root_ / "C" / "LIST.TXT", "one\r\ntwo\r\n");
    writeBytes(root_ / "C" / "DATA" / "NOTE.TXT", "x\r\n");
    writeBytes(root_ / "outside" / "SECRET.TXT", "secret");
    fs::create_directory_symlink("../outside", root_ / "C" / "OUT");
    fs::create_directory_symlink("DATA", root_ / "C" / "INDATA");
    ::mkfifo((root_ / "C" / "PIPE").c_str(), 0644);
    std::string error;
    ASSERT_TRUE(drives_.map('C', root_ / "C", error)) << error;
  }
  void TearDown() override {
    // Nothing outside the drive was touched.
    EXPECT_EQ(readBytes(root_ / "outside" / "SECRET.TXT"), "secret");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outside"), fs::directory_iterator()),
              1);
    std::error_code ec;
    fs::permissions(root_ / "C" / "LIST.TXT", fs::perms::owner_all, ec);
    fs::remove_all(root_);
    AccountedTest::TearDown();
  }
  basic_test::Run run(const std::string &lines) { return runLines(lines, nullptr, &drives_); }

  fs::path root_;
  basic::Drives drives_;
};

class FileStatements : public DriveFixture, public ::testing::WithParamInterface<Shown> {};

TEST_P(FileStatements, PrintWhatTheHostPrints) {
  auto r = run(GetParam().statement);
  EXPECT_FALSE(r.outcome.failed) << r.outcome.error.number << " " << r.outcome.error.message;
  EXPECT_EQ(r.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, FileStatements,
    ::testing::Values(
        // Print # lays out as Print does, each line ended by CR LF.
        Shown{"Open \"T.TXT\" For Output As #1: Print #1, \"a\"; 1; -2: Print #1, \"b\", \"c\": "
              "Print #1,: Close #1\n"
              "Open \"T.TXT\" For Input As #1: Print LOF(1)\n"
              "Do Until EOF(1): Line Input #1, s$: Print \"[\" & s$ & \"]\": Loop: Close",
              " 28 \n[a 1 -2 ]\n[b             c]\n[]\n"},
        Shown{"Open \"T.TXT\" For Output As 1: Write #1, \"x, y\", 5, -1.5, \"\": Close\n"
              "Open \"T.TXT\" For Binary As 1: Print Input$(LOF(1) - 2, #1): Close\n"
              "Open \"T.TXT\" For Input As 1: Input #1, a$, b, c, d$: Close\n"
              "Print a$; \"|\"; b; \"|\"; c; \"|\"; d$; \"|\"",
              "\"x, y\",5,-1.5,\"\"\nx, y| 5 |-1.5 ||\n"},
        // Currency goes out and comes back with every digit.
        Shown{"c@ = 922337203685477.5807@: Open \"T.TXT\" For Output As 1: Write #1, c@, -c: "
              "Close\n"
              "Open \"T.TXT\" For Input As 1: Input #1, d@, e@: Close: Print d@; e@; d@ = c",
              " 922337203685477.5807 -922337203685477.5807 -1 \n"},
        Shown{"Open \"T.TXT\" For Output As 1: Print #1, \"1\": Close\n"
              "Open \"t.txt\" For Append As 1: Print #1, \"2\": Close\n"
              "Open \"T.TXT\" For Input As 1: Line Input #1, a$: Line Input #1, b$: Close\n"
              "Print a$; b$",
              "12\n"},
        // Any case, either slash, the drive named or not, ".." inside the drive.
        Shown{"Open \"c:/list.txt\" For Input As 1: Line Input #1, s$: Print s$: Close\n"
              "Open \"C:\\DATA\\..\\List.Txt\" For Input As 1: Line Input #1, s$: Line Input #1, "
              "s$: Print s$; EOF(1): Close\n"
              "Open \"INDATA\\NOTE.TXT\" For Input As 1: Line Input #1, s$: Print s$: Close",
              "one\ntwo-1 \nx\n"},
        Shown{"Print FreeFile: Open \"LIST.TXT\" For Input As 1: Print FreeFile: Close: Print "
              "FreeFile",
              " 1 \n 2 \n 1 \n"},
        Shown{"Open \"LIST.TXT\" For Input As 1: Open \"list.txt\" For Input As 2: Line Input #2, "
              "s$: Print s$; Loc(1): Close",
              "one 0 \n"},
        Shown{"Open \"LIST.TXT\" For Input Access Read Shared As 1: Open \"B\" For Random Access "
              "Read "
              "Write Lock Write As 2 Len = 64: Open \"C\" For Binary Lock Read Write As 3\n"
              "Print FileAttr(1, 1); FileAttr(2, 1); FileAttr(3, 1); FileAttr(1, 2): Close",
              " 1  4  32  5 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    Records, FileStatements,
    ::testing::Values(
        // Integers are two bytes, low first; Loc is the last byte, Seek the next.
        Shown{"Open \"B.BIN\" For Binary As 1: i% = 258: Put 1, , i%: Dim l As Long: l = -1: Put "
              "1, , l\n"
              "Print LOF(1); Loc(1); Seek(1): Seek 1, 2: Get 1, , b%: Print b%: Close",
              " 6  6  7 \n-255 \n"},
        Shown{"Open \"LIST.TXT\" For Binary As 1: Print Input$(3, #1); Loc(1); Seek(1): s$ = "
              "Space$(3): Get #1, 6, s$: Print s$: Close",
              "one 3  4 \ntwo\n"},
        // A Random record's text leads with its length and fills its record; Get
        // past the end reads nothing and EOF says so.
        Shown{"Open \"R.DAT\" For Random As 1 Len = 10: a$ = \"abc\": Put 1, 2, a$: Print LOF(1); "
              "Loc(1)\n"
              "Get 1, 2, b$: Print b$; Len(b$); EOF(1): Get 1, 9, n%: Print n%; EOF(1): Close",
              " 20  2 \nabc 3  0 \n 0 -1 \n"},
        Shown{"Open \"R.DAT\" For Random As 1 Len = 16: v = 2.5: Put 1, 1, v: v = \"hi\": Put 1, , "
              "v: d# = 1E+100: Put 1, , d#\n"
              "Get 1, 1, w: Get 1, 2, x: Get 1, 3, y#: Print w; x; y#; Seek(1): Close",
              " 2.5 hi 1E+100  4 \n"},
        // A fixed-length text is its bytes alone; Currency its 8-byte count.
        Shown{"Dim f As String * 5, g As String * 5, c As Currency: f = \"ab\": c = 12.5: Open "
              "\"R.DAT\" For Random As 1 Len = 8: Put 1, 1, f: Put 1, 2, c\n"
              "Get 1, 1, g: Get 1, 2, d@: Print \"[\"; g; \"]\"; d@; LOF(1): Close",
              "[ab   ] 12.5  16 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    WidthAndLocks, FileStatements,
    ::testing::Values(
        // Width # starts a new line when one reaches the width; 0 is no limit.
        Shown{"Open \"W.TXT\" For Output As 1: Width #1, 5: Print #1, \"abcdefghijkl\": Print #1, "
              "\"ab\"; \"cd\"; \"efg\": Print #1, \"12345\": Width #1, 0: Print #1, "
              "\"abcdefghijkl\": Close\n"
              "Open \"W.TXT\" For Input As 1: Do Until EOF(1): Line Input #1, s$: Print \"[\" & "
              "s$ & \"]\";: Loop: Close",
              "[abcde][fghij][kl][abcde][fg][12345][abcdefghijkl]\n"},
        // A record locked through one number is refused through another (70),
        // not through its own; Unlock takes exactly what was locked; Close lets go.
        Shown{"Open \"L.DAT\" For Random As 1 Len = 4: Open \"L.DAT\" For Random As 2 Len = 4\n"
              "x% = 7: Put 1, 1, x%: Put 1, 2, x%: Put 1, 3, x%: Lock #1, 2\n"
              "Get 2, 1, a%: Get 2, 3, b%: Print a%; b%;\n"
              "On Error Resume Next\n"
              "Get 2, 2, c%: Print Err;: Err = 0: Put 1, 2, x%: Print Err;\n"
              "Lock 2, 1 To 2: Print Err;: Err = 0: Unlock 1, 1 To 2: Print Err;: Err = 0\n"
              "Unlock #1, 2: Get 2, 2, c%: Print Err; c%;\n"
              "Lock 1: Lock 2, 5: Print Err;: Err = 0: Unlock 1: Lock 2, To 3: Put 1, 3, x%: "
              "Print Err;: Err = 0\n"
              "Close 2: Put 1, 3, x%: Print Err",
              " 7  7  70  0  70  70  0  7  70  70  0 \n"},
        // In a Binary file the range is bytes; in a text file it is the whole file.
        Shown{"Open \"B.DAT\" For Binary As 1: Open \"B.DAT\" For Binary As 2: t$ = "
              "\"abcdef\": Put 1, , t$: Lock 1, 3 To 4\n"
              "On Error Resume Next\n"
              "Get 2, 1, i%: Print Err;: Get 2, 2, i%: Print Err;: Err = 0: Close\n"
              "Open \"LIST.TXT\" For Input As 1: Open \"LIST.TXT\" For Input As 2: Lock 1, 5 To 6\n"
              "Line Input #2, s$: Print Err: Close",
              " 0  70  70 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    Names, FileStatements,
    ::testing::Values(
        Shown{"s = Dir$(\"*.*\", 16): Do While s <> \"\": Print s; \" \";: s = Dir$: Loop: Print\n"
              "Print Dir$(\"*.*\"); \"|\"; Dir$; \"|\"; Dir$(\"data\\*.*\", 16); Dir$; Dir$; "
              "\"|\"; Dir$(\"NOPE\\*.*\"); \"|\"; Dir$(\"*.TXT\")",
              "DATA INDATA LIST.TXT \nLIST.TXT||...NOTE.TXT||LIST.TXT\n"},
        Shown{"Open \"A1.TMP\" For Output As 1: Open \"A2.TMP\" For Output As 2: Close\n"
              "Kill \"a?.tmp\": Print Dir$(\"*.TMP\") = \"\"; Dir$(\"LIST.TXT\")",
              "-1 LIST.TXT\n"},
        Shown{"Name \"LIST.TXT\" As \"DATA\\MOVED.TXT\": Print Dir$(\"DATA\\*.TXT\"); \" \"; "
              "Dir$; \" \"; Dir$(\"LIST.TXT\") = \"\"",
              "MOVED.TXT NOTE.TXT -1 \n"},
        Shown{"FileCopy \"LIST.TXT\", \"COPY.TXT\": Print FileLen(\"COPY.TXT\"); "
              "FileLen(\"C:\\LIST.TXT\")",
              " 10  10 \n"},
        Shown{"MkDir \"NEW\": ChDir \"new\": Print CurDir$: Open \"X.TXT\" For Output As 1: Close\n"
              "ChDir \"..\": Print CurDir$; \" \"; Dir$(\"NEW\\X.TXT\"): Kill \"NEW\\X.TXT\": "
              "RmDir \"NEW\": Print Dir$(\"NEW\", 16) = \"\"",
              "C:\\NEW\nC:\\ X.TXT\n-1 \n"},
        Shown{"Print GetAttr(\"DATA\"); GetAttr(\"LIST.TXT\"): SetAttr \"LIST.TXT\", 1: Print "
              "GetAttr(\"LIST.TXT\")\n"
              "On Error Resume Next: Open \"LIST.TXT\" For Output As 1: Print Err: SetAttr "
              "\"LIST.TXT\", 0: Print GetAttr(\"LIST.TXT\")",
              " 16  32 \n 33 \n 75 \n 32 \n"},
        Shown{"d = FileDateTime(\"LIST.TXT\"): Print Year(d) >= 2000; CurDir$(\"C\")",
              "-1 C:\\\n"}),
    CASE_NAMES(statement));

class FileErrors : public DriveFixture, public ::testing::WithParamInterface<Failing> {};

TEST_P(FileErrors, StopWithTheHostsError) {
  auto r = run(GetParam().statement);
  EXPECT_TRUE(r.outcome.failed);
  EXPECT_EQ(r.outcome.error.number, GetParam().number) << r.outcome.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    OutOfTheDrive, FileErrors,
    ::testing::Values(
        Failing{"Open \"C:\\..\\..\\etc\\passwd\" For Input As 1", 76},
        Failing{"Open \"..\\outside\\SECRET.TXT\" For Input As 1", 76},
        Failing{"Open \"DATA\\..\\..\\X.TXT\" For Output As 1", 76},
        Failing{"Open \"/etc/passwd\" For Input As 1", 76},
        Failing{"Open \"OUT\\SECRET.TXT\" For Input As 1", 75},
        Failing{"Open \"OUT\\NEW.TXT\" For Output As 1", 75}, Failing{"Kill \"OUT\\*.*\"", 75},
        Failing{"Name \"LIST.TXT\" As \"OUT\\LIST.TXT\"", 75},
        Failing{"FileCopy \"OUT\\SECRET.TXT\", \"MINE.TXT\"", 75}, Failing{"ChDir \"OUT\"", 75},
        Failing{"Open \"D:\\X.TXT\" For Output As 1", 68}, Failing{"ChDrive \"Q\"", 68}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    NotAFile, FileErrors,
    ::testing::Values(
        Failing{"Open \"DATA\" For Input As 1", 75}, Failing{"Open \"DATA\" For Output As 1", 75},
        Failing{"Open \"PIPE\" For Input As 1", 75}, Failing{"Open \"CON\" For Output As 1", 75},
        Failing{"Open \"prn\" For Output As 1", 75}, Failing{"Open \"NUL.TXT\" For Input As 1", 75},
        Failing{"Open \"aux\" For Binary As 1", 75},
        Failing{"Open \"DATA\\LPT1\" For Output As 1", 75},
        Failing{"Open \"NOPE.TXT\" For Input As 1", 53},
        Failing{"Open \"NOPE\\X.TXT\" For Output As 1", 76},
        Failing{"Open \"A*B\" For Output As 1", 52},
        Failing{"Open \"A\" & Chr$(0) & \"B\" For Output As 1", 52},
        Failing{"Open String$(300, \"A\") For Output As 1", 52},
        Failing{"Open \"X.TXT\" For Output As 0", 52},
        Failing{"Open \"X.TXT\" For Output As 256", 52}, Failing{"Print FileLen(\"NOPE\")", 53},
        Failing{"Print Dir$", 5}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    OpenFiles, FileErrors,
    ::testing::Values(
        Failing{"Open \"A.TXT\" For Output As 1: Open \"B.TXT\" For Output As 1", 55},
        Failing{"Open \"A.TXT\" For Output As 1: Open \"a.txt\" For Input As 2", 55},
        Failing{"Open \"LIST.TXT\" For Input As 1: Open \"LIST.TXT\" For Append As 2", 55},
        Failing{"For i = 1 To 255: Open \"F\" & i For Output As i: Next: Print FreeFile", 67},
        Failing{"Open \"LIST.TXT\" For Input As 1: Line Input #1, a$: Line Input #1, a$: Line "
                "Input #1, a$",
                62},
        Failing{"Open \"LIST.TXT\" For Input As 1: Input #1, a, b, c", 62},
        Failing{"Open \"LIST.TXT\" For Input As 1: Print Input$(11, #1)", 62},
        Failing{"Open \"LIST.TXT\" For Binary As 1: Seek 1, 0", 63},
        Failing{"Open \"LIST.TXT\" For Binary As 1: Seek #1, -1", 63},
        Failing{"Open \"R.DAT\" For Random As 1: Get 1, 0, x", 63},
        Failing{"Open \"LIST.TXT\" For Input As 1: x% = 1: Put 1, , x%", 54},
        Failing{"Open \"LIST.TXT\" For Input As 1: Print #1, \"no\"", 54},
        Failing{"Open \"A.TXT\" For Output As 1: Line Input #1, a$", 54},
        Failing{"Open \"A.TXT\" For Append As 1: Get 1, , x", 54}, Failing{"Get 3, , x", 52},
        Failing{"Print EOF(3)", 52},
        Failing{"Open \"R.DAT\" For Random As 1 Len = 4: s$ = \"abcd\": Put 1, , s$", 59},
        Failing{"Open \"LIST.TXT\" For Input As 1: Kill \"LIST.TXT\"", 55},
        Failing{"Kill \"NOPE.*\"", 53}, Failing{"Name \"LIST.TXT\" As \"DATA\\NOTE.TXT\"", 58},
        Failing{"Name \"NOPE.TXT\" As \"X.TXT\"", 53}, Failing{"MkDir \"DATA\"", 75},
        Failing{"RmDir \"DATA\"", 75}, Failing{"ChDir \"NOPE\"", 76},
        Failing{"Open \"W.TXT\" For Output As 1: Width #1, 256", 5},
        Failing{"Open \"W.TXT\" For Output As 1: Width #1, -1", 5}, Failing{"Width #3, 5", 52},
        Failing{"Open \"R.DAT\" For Random As 1: Lock 1, 0", 63},
        Failing{"Open \"R.DAT\" For Random As 1: Lock 1, 3 To 2", 5},
        Failing{"Open \"R.DAT\" For Random As 1: Unlock 1", 70}, Failing{"Lock 9", 52}),
    CASE_NAMES(statement));

// A record goes to a file field by field, each as a Random record holds it
// (a variable text with its 2-byte length even in a Binary file), and comes
// back the same way.
TEST_F(DriveFixture, RecordsArePutAndGotFieldByField) {
  auto r = basic_test::runMain(R"(Type Entry
  Count As Integer
  Code As String * 3
  Total As Long
  Note As String
  Marks(1 To 2) As Integer
End Type
Sub Main ()
  Dim e As Entry, f As Entry, g As Entry
  e.Count = 258: e.Code = "ab": e.Total = -2: e.Note = "hi": e.Marks(2) = 7
  Open "R.DAT" For Random As 1 Len = 20
  Put 1, 2, e
  Get 1, 2, f
  Print f.Count; "["; f.Code; "]"; f.Total; f.Note; f.Marks(1); f.Marks(2); LOF(1)
  Close
  Open "B.DAT" For Binary As 1
  Put 1, , e: Put 1, , e
  Get 1, 18, g
  Print g.Count; g.Note; g.Marks(2); LOF(1)
  Close
End Sub
)",
                               nullptr, 0, &drives_);
  EXPECT_FALSE(r.outcome.failed) << r.outcome.error.number << " " << r.outcome.error.message;
  EXPECT_EQ(r.output, " 258 [ab ]-2 hi 0  7  40 \n 258 hi 7  34 \n");
  const std::string record("\x02\x01"
                           "ab \xFE\xFF\xFF\xFF\x02\x00hi\x00\x00\x07\x00",
                           17);
  EXPECT_EQ(readBytes(root_ / "C" / "R.DAT"),
            std::string(20, '\0') + record + std::string(3, '\0'));
  EXPECT_EQ(readBytes(root_ / "C" / "B.DAT"), record + record);
}

// A program that stops with files open leaves them closed and written.
TEST_F(DriveFixture, FilesLeftOpenAreWrittenAndClosedWhenTheProgramEnds) {
  auto r = run("Open \"LEFT.TXT\" For Output As 1: Print #1, \"kept\";: Error 5");
  EXPECT_TRUE(r.outcome.failed);
  EXPECT_EQ(readBytes(root_ / "C" / "LEFT.TXT"), "kept");
}

} // namespace
