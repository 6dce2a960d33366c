// The system's own functions through Declare: each bound to the platform's
// export of that name (or Alias) in KERNEL, USER or GDI, its arguments as the
// host passes them, and the profile files in C:\WINDOWS on the program's
// drive; a library or name the platform does not have fails when called.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "accounted_test.h"
#include "basic_harness.h"
#include "case_names.h"

using basic_test::Failing;
using basic_test::Shown;

using basic_test::readBytes;

namespace fs = std::filesystem;

namespace {

const char *const kDeclarations =
    R"(Declare Function GetWindowsDirectory Lib "Kernel" (ByVal lpBuffer As String, ByVal nSize As Integer) As Integer
Declare Function WinDir Lib "KERNEL.EXE" Alias "GetWindowsDirectory" (ByVal b As String, ByVal n As Integer) As Integer
Declare Function GetSystemDirectory Lib "kernel.dll" (ByVal b As String, ByVal n As Integer) As Integer
Declare Function GetPrivateProfileString Lib "Kernel" (ByVal s As Any, ByVal k As Any, ByVal d As String, ByVal r As String, ByVal n As Integer, ByVal f As String) As Integer
Declare Function GetPrivateProfileInt Lib "Kernel" (ByVal s As String, ByVal k As String, ByVal d As Integer, ByVal f As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal s As String, ByVal k As Any, ByVal v As Any, ByVal f As String) As Integer
Declare Function GetProfileString Lib "Kernel" (ByVal s As String, ByVal k As String, ByVal d As String, ByVal r As String, ByVal n As Integer) As Integer
Declare Function lstrlen Lib "Kernel" (ByVal s As String) As Integer
Declare Function GetSystemMetrics Lib "User" (ByVal n As Integer) As Integer
Declare Function GetTickCount Lib "User" () As Long
Declare Function Ticks& Lib "User" Alias "GetTickCount" ()
Declare Sub MessageBeep Lib "User" (ByVal n As Integer)
Declare Function NoSuchThing Lib "User" () As Integer
Declare Function sndPlaySound Lib "MMSYSTEM" (ByVal f As String, ByVal n As Integer) As Integer
Declare Function Sound% Lib "MMSystem.dll" Alias "sndPlaySound" (f As Any, ByVal n%)
Declare Function Coprocessor Lib "WIN87EM" () As Integer
Declare Function Nowhere Lib "" () As Integer
Declare Function Squeeze Lib "Kernel" Alias "lstrlen" (ByVal n As Integer) As Integer
Declare Function lstrcpy Lib "Kernel" (ByVal d As String, ByVal s As String) As Long
Declare Function CopyInto Lib "Kernel" Alias "lstrcpy" (d As Any, ByVal s As Any) As Long
Declare Function LengthOf Lib "Kernel" Alias "lstrlen" (r As Any) As Integer
Type Buffer
  Size As Integer
  Text As String * 8
End Type
Type Named
  Text As String
End Type
Declare Function Wide Lib "User" Alias "GetSystemMetrics" (ByVal a1%, ByVal a2%, ByVal a3%, ByVal a4%, ByVal a5%, ByVal a6%, ByVal a7%, ByVal a8%, ByVal a9%, ByVal a10%, ByVal a11%, ByVal a12%, ByVal a13%, ByVal a14%, ByVal a15%, ByVal a16%, ByVal a17%, ByVal a18%, ByVal a19%, ByVal a20%, ByVal a21%, ByVal a22%, ByVal a23%, ByVal a24%, ByVal a25%, ByVal a26%, ByVal a27%, ByVal a28%, ByVal a29%, ByVal a30%, ByVal a31%, ByVal a32%, ByVal a33%, ByVal a34%, ByVal a35%, ByVal a36%, ByVal a37%, ByVal a38%, ByVal a39%, ByVal a40%) As Integer
)";

// C: holds WINDOWS\WIN.INI; a folder beside the drive must stay empty.
class DeclareFixture : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    root_ = basic_test::freshTestFolder("quindle-declare-");
    fs::create_directories(root_ / "C" / "WINDOWS");
    fs::create_directories(root_ / "outside");
    std::ofstream(root_ / "C" / "WINDOWS" / "WIN.INI", std::ios::binary)
        << "[windows]\r\nBeep=yes\r\n";
    std::string error;
    ASSERT_TRUE(drives_.map('C', root_ / "C", error)) << error;
  }
  void TearDown() override {
    EXPECT_TRUE(fs::is_empty(root_ / "outside"));
    fs::remove_all(root_);
    AccountedTest::TearDown();
  }
  basic_test::Run run(const std::string &body) {
    return basic_test::runMain(std::string(kDeclarations) + "Sub Main ()\n" + body + "\nEnd Sub\n",
                               nullptr, 0, &drives_);
  }

  fs::path root_;
  basic::Drives drives_;
};

class Declared : public DeclareFixture, public ::testing::WithParamInterface<Shown> {};

TEST_P(Declared, GiveWhatTheSystemGives) {
  auto r = run(GetParam().statement);
  EXPECT_FALSE(r.outcome.failed) << r.outcome.error.number << " " << r.outcome.error.message;
  EXPECT_EQ(r.output, GetParam().output);
}

// The profile functions' answers are Wine's (tools/wine-probes/profile-truth.txt).
INSTANTIATE_TEST_SUITE_P(
    Kernel, Declared,
    ::testing::Values(
        Shown{"s = String$(20, 0): n = GetWindowsDirectory(s, 20): Print n; Left$(s, n)",
              " 10 C:\\WINDOWS\n"},
        // A buffer too small is left alone; the answer is the size needed.
        Shown{"s = Space$(4): Print WinDir(s, 4); \"[\"; s; \"]\"", " 11 [    ]\n"},
        Shown{"s = String$(20, 0): n = GetSystemDirectory(s, 20): Print n; Left$(s, n)",
              " 17 C:\\WINDOWS\\SYSTEM\n"},
        Shown{"Print WritePrivateProfileString(\"Colors\", \"Back\", \"12\", \"APP.INI\")\n"
              "s = String$(32, 0): n = GetPrivateProfileString(\"colors\", \"BACK\", \"none\", s, "
              "32, \"APP.INI\")\n"
              "Print n; Left$(s, n); GetPrivateProfileInt(\"Colors\", \"Back\", 5, \"APP.INI\"); "
              "GetPrivateProfileInt(\"Colors\", \"Fore\", 5, \"app.ini\")",
              " 1 \n 2 12 12  5 \n"},
        // A NULL key lists the keys, each ended by a NUL.
        Shown{"n = WritePrivateProfileString(\"Colors\", \"Back\", \"12345\", \"APP.INI\"): n = "
              "WritePrivateProfileString(\"Colors\", \"Fore\", \"1\", \"APP.INI\")\n"
              "s = String$(32, \"x\"): n = GetPrivateProfileString(\"Colors\", ByVal 0&, \"\", s, "
              "32, \"APP.INI\"): Print n; InStr(s, Chr$(0)); Left$(s, 4)\n"
              "s = String$(3, \"x\"): Print GetPrivateProfileString(\"Colors\", \"Back\", \"\", s, "
              "3, \"APP.INI\"); Left$(s, 2)\n"
              "n = WritePrivateProfileString(\"Colors\", \"Back\", ByVal 0&, \"APP.INI\"): s = "
              "String$(9, 0): Print GetPrivateProfileString(\"Colors\", \"Back\", \"gone  \", s, "
              "9, \"APP.INI\"); Left$(s, 4)",
              " 10  5 Back\n 2 12\n 4 gone\n"},
        Shown{"s = String$(9, 0): n = GetProfileString(\"Windows\", \"beep\", \"\", s, 9): Print "
              "Left$(s, n); GetPrivateProfileString(\"a\", \"b\", \"none\", s, 9, \"NOPE.INI\")",
              "yes 4 \n"},
        Shown{"Print lstrlen(\"hello\"); lstrlen(\"\"); lstrlen(12)", " 5  0  2 \n"},
        // As Any takes a record as the bytes the host holds, and gives back what
        // the export wrote there: "xyz" and its NUL over the Integer and the text.
        Shown{"Dim b As Buffer: b.Size = &H4241: n = LengthOf(b): x = CopyInto(b, \"xyz\")\n"
              "Print n; b.Size; Left$(b.Text, 1); Asc(Mid$(b.Text, 2)); Len(b.Text)",
              " 10  31096 z 0  8 \n"},
        // A text longer than the variable is written only as far as its length.
        Shown{"s = \"ab\": x = lstrcpy(s, String$(300, \"x\")): Print s; Len(s)", "xx 2 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    User, Declared,
    ::testing::Values(
        Shown{"Print GetSystemMetrics(11); GetSystemMetrics(12)", " 32  32 \n"},
        Shown{"MessageBeep 0: Call MessageBeep(-1): Print GetTickCount() >= 0", "-1 \n"},
        Shown{"Print Ticks&() >= 0; VarType(Ticks&())", "-1  3 \n"},
        // No waveform device: nothing is played, and the answer says so.
        Shown{"Print sndPlaySound(\"A.WAV\", 1); Sound%(ByVal \"A.WAV\", 1)", " 0  0 \n"}),
    CASE_NAMES(statement));

class DeclaredFaults : public DeclareFixture, public ::testing::WithParamInterface<Failing> {};

// Each program loads and runs up to the call, which fails as the host's did.
TEST_P(DeclaredFaults, FailWhenCalledNotWhenLoaded) {
  auto r = run(std::string("Print \"ran\"\n") + GetParam().statement);
  EXPECT_EQ(r.output, "ran\n");
  EXPECT_TRUE(r.outcome.failed);
  EXPECT_EQ(r.outcome.error.number, GetParam().number) << r.outcome.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeclaredFaults,
    ::testing::Values(Failing{"n = NoSuchThing()", 453}, Failing{"n = Coprocessor()", 48},
                      Failing{"n = Nowhere()", 48},
                      Failing{"n = Wide(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "
                              "18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, "
                              "35, 36, 37, 38, 39, 40)",
                              49},
                      Failing{"n = Squeeze(\"abc\")", 13}, Failing{"n = Squeeze(70000)", 6},
                      Failing{"Dim r As Named: n = LengthOf(r)", 13}),
    CASE_NAMES(statement));

TEST_F(DeclareFixture, ProfilesAreWrittenInTheWindowsFolderOfTheDriveAndNowhereElse) {
  fs::remove_all(root_ / "C" / "WINDOWS");
  auto r = run("Print WritePrivateProfileString(\"Colors\", \"Back\", \"12\", \"APP.INI\"); "
               "WritePrivateProfileString(\"a\", \"b\", \"c\", \"..\\..\\outside\\X.INI\"); "
               "WritePrivateProfileString(\"a\", \"b\", \"c\", \"C:\\NOPE\\X.INI\"); "
               "WritePrivateProfileString(\"a\", \"b\", \"c\", \"CON\")");
  EXPECT_FALSE(r.outcome.failed) << r.outcome.error.message;
  EXPECT_EQ(r.output, " 1  0  0  0 \n");
  EXPECT_EQ(readBytes(root_ / "C" / "WINDOWS" / "APP.INI"), "[Colors]\r\nBack=12\r\n");
}

} // namespace
