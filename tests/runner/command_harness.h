// Runs the quindle command on small forms the tests write: in this process
// through the runner's library, or through the built program with its exit
// status. Each test writes into a folder of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounted_test.h"

namespace command_test {

struct Result {
  int status = -1;
  std::string out, err;
};

// The quindle command in this process.
Result quindle(const std::vector<std::string> &args);
// The built quindle-bin program; its standard output goes to stdoutPath when
// one is given (and out is then empty).
Result quindleProgram(const std::vector<std::string> &args, const std::string &stdoutPath = "");

// A folder for the running test's files, made empty.
std::string testFolder();
// Writes a file into the test's folder and gives its path.
std::string writeFile(const std::string &name, const std::string &bytes);
std::string readBack(const std::string &path);
// The text's lines without their line ends (a last line without one too).
std::vector<std::string> linesOf(const std::string &text);

// A form "Form1" of 4800 x 3600 twips holding one Quindle1 control with the
// given property lines (each "Name = Value"), then the code.
std::string formText(const std::vector<std::string> &properties, const std::string &code);

// A 24-bit BMP file of one colour.
std::string bmpBytes(int width, int height, uint32_t rgb);

// A PNG read back: pixels as 0xRRGGBB, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  long count(uint32_t rgb) const;
  // The pixels of that colour in the width x height rectangle at (x, y).
  long count(uint32_t rgb, int x, int y, int width, int height) const;
};
bool readPng(const std::string &path, Image &image);

} // namespace command_test
