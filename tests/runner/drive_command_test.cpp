// --drive through the quindle command: a form's files on the folders the
// command maps, C: the form's own folder unless given, and what it refuses.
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

class DriveCommand : public AccountedTest {};

const char *const kCopyProgram = R"(Sub Form_Load ()
   Open "C:\IN.TXT" For Input As #1
   Open "d:\Copy.txt" For Output As #2
   Do Until EOF(1)
      Line Input #1, s$
      Quindle1.AddItem s$
      Print #2, UCase$(s$)
   Loop
   Close
   Open "D:\COPY.TXT" For Input As #1
   Line Input #1, s$
   Print s$; LOF(1)
   Close #1
End Sub
)";

TEST_F(DriveCommand, AFormReadsOneDriveAndWritesAnother) {
  std::string form = writeFile("copy.frm", formText({}, kCopyProgram));
  fs::path c = fs::path(testFolder()) / "c", d = fs::path(testFolder()) / "d";
  fs::create_directories(c);
  fs::create_directories(d);
  writeFile("c/IN.TXT", "pears\r\nplums\r\n");
  auto r =
      quindle({"run", form, "--drive", "C=" + c.string(), "--drive", "d=" + d.string(), "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "PEARS 14 \n"
                   "Quindle1 item 0: checked=0 text=\"pears\"\n"
                   "Quindle1 item 1: checked=0 text=\"plums\"\n");
  EXPECT_EQ(readBack((d / "Copy.txt").string()), "PEARS\r\nPLUMS\r\n");
  EXPECT_FALSE(fs::exists(fs::path(testFolder()) / "Copy.txt"));
}

TEST_F(DriveCommand, CIsTheFormsFolderUnlessGiven) {
  std::string form = writeFile("here.frm", formText({}, R"(Sub Form_Load ()
   Open "OUT.TXT" For Output As 1: Print #1, CurDir$: Close
   Open "..\OUT.TXT" For Output As 1
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readBack(testFolder() + "/OUT.TXT"), "C:\\\r\n");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Run-time error '76': Path not found");
}

TEST_F(DriveCommand, AMissingFileIsNamedInTheError) {
  std::string form = writeFile("missing.frm", formText({}, R"(Sub Form_Load ()
   Open "C:\NOTHERE.TXT" For Input As 1
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Run-time error '53': File not found: C:\\NOTHERE.TXT\n"
                   "  in Form1.Form_Load, at " +
                       form + ":14\n");
}

TEST_F(DriveCommand, BadMappingsAreRefusedBeforeTheProgramRuns) {
  std::string form = writeFile("bad.frm", formText({}, "Sub Form_Load ()\n   Print 1\nEnd Sub\n"));
  std::string folder = testFolder();
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"run", form, "--drive", "C"}, "quindle: --drive must be LETTER=FOLDER\n"},
      {{"run", form, "--drive", "1=" + folder}, "quindle: --drive must be LETTER=FOLDER\n"},
      {{"run", form, "--drive", "C=" + folder, "--drive", "c=" + folder},
       "quindle: --drive C: given twice\n"},
      {{"run", form, "--drive"}, "quindle: --drive needs a value\n"},
      {{"design", form, "--drive", "C=" + folder}, "quindle: --drive is for run mode\n"},
      {{"run", form, "--drive", "D=" + folder + "/nothere"},
       "quindle: --drive D=" + folder + "/nothere: not a folder\n"},
  };
  for (const auto &c : cases) {
    auto r = quindle(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.error);
    EXPECT_EQ(r.out, "");
  }
}

} // namespace
