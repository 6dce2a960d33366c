// SavePicture through the quindle command: a picture loaded from a file goes
// back as the file was, a bitmap the program made goes as a 24-bit .BMP of
// the same pixels, and the empty picture and a missing folder give the
// host's errors, all on the program's drive.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::quindle;
using command_test::readBack;
using command_test::testFolder;
using command_test::writeFile;

namespace {

class SavePicture : public AccountedTest {};

TEST_F(SavePicture, WritesTheFileAsLoadedOrABitmapOfThePixels) {
  const std::string dir = testFolder();
  const std::string apple =
      readBack(std::string(QUINDLE_SOURCE_DIR) + "/examples/groceries/apple.bmp");
  writeFile("apple.bmp", apple);
  const std::string form = writeFile("save.frm", R"(VERSION 2.00
Begin Form Form1
End
Sub Try (what As String)
   Print what; Err
   Err = 0
End Sub
Sub Form_Load ()
   On Error Resume Next
   p = LoadPicture("apple.bmp")
   SavePicture p, "COPY.BMP": Try "loaded"
   Clipboard.SetData p
   SavePicture Clipboard.GetData(), "C:\MADE.BMP": Try "made"
   SavePicture LoadPicture(), "NONE.BMP": Try "empty"
   SavePicture p, "C:\NOFOLDER\X.BMP": Try "no folder"
   SavePicture p, "..\..\OUT.BMP": Try "out of the drive"
   SavePicture "text", "T.BMP": Try "not a picture"
End Sub
)");
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "loaded 0 \nmade 0 \nempty 481 \nno folder 76 \nout of the drive 76 \n"
                   "not a picture 13 \n");
  EXPECT_EQ(readBack(dir + "/COPY.BMP"), apple);
  // The same 16 x 16 pixels, bottom row first, after the 54-byte headers.
  const std::string made = readBack(dir + "/MADE.BMP");
  ASSERT_EQ(made.size(), apple.size());
  EXPECT_EQ(made.substr(0, 2), "BM");
  EXPECT_EQ(made.substr(54), apple.substr(54));
}

} // namespace
