#include "command_harness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <png.h>
#include <sstream>
#include <sys/wait.h>

#include "quindle_fixture.h"
#include "session.h"

namespace command_test {

namespace fs = std::filesystem;

Result quindle(const std::vector<std::string> &args) {
  std::ostringstream out, err;
  Result r;
  r.status = quindle::quindleMain(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::string testFolder() {
  fs::path folder = fs::path(testOutputPath("runner")) / currentTestFileName();
  // Emptied at the first call of each test, also when one process runs many.
  static fs::path cleared;
  if (cleared != folder) {
    fs::remove_all(folder);
    cleared = folder;
  }
  fs::create_directories(folder);
  return folder.string();
}

std::string writeFile(const std::string &name, const std::string &bytes) {
  std::string path = testFolder() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string readBack(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

Result quindleProgram(const std::vector<std::string> &args, const std::string &stdoutPath) {
  std::string folder = testFolder();
  std::string command = "'" + builtModulePath("quindle-bin") + "'";
  for (const auto &a : args)
    command += " '" + a + "'"; // the tests' own arguments hold no quotes
  command += " >'" + (stdoutPath.empty() ? folder + "/stdout" : stdoutPath) + "' 2>'" + folder +
             "/stderr'";
  int raw = std::system(command.c_str());
  Result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readBack(folder + "/stdout");
  r.err = readBack(folder + "/stderr");
  return r;
}

std::string formText(const std::vector<std::string> &properties, const std::string &code) {
  std::string text = "VERSION 2.00\n"
                     "Begin Form Form1\n"
                     "   Caption         =   \"Test\"\n"
                     "   ClientHeight    =   3600\n"
                     "   ClientWidth     =   4800\n"
                     "   Begin Quindle Quindle1\n"
                     "      Left            =   120\n"
                     "      Top             =   120\n"
                     "      Width           =   3000\n"
                     "      Height          =   2400\n";
  for (const auto &p : properties)
    text += "      " + p + "\n";
  return text + "   End\nEnd\n" + code;
}

std::string bmpBytes(int width, int height, uint32_t rgb) {
  int stride = (width * 3 + 3) / 4 * 4;
  uint32_t size = 54 + static_cast<uint32_t>(stride * height);
  std::string b(size, '\0');
  auto put16 = [&](size_t at, uint32_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  put16(26, 1);
  put16(28, 24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t at = 54 + static_cast<size_t>(y * stride + x * 3);
      b[at] = static_cast<char>(rgb & 0xFF);
      b[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
      b[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
    }
  return b;
}

long Image::count(uint32_t rgb) const {
  long n = 0;
  for (uint32_t p : pixels)
    n += p == rgb;
  return n;
}

long Image::count(uint32_t rgb, int x, int y, int width, int height) const {
  long n = 0;
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column)
      n += at(column, row) == rgb;
  return n;
}

bool readPng(const std::string &path, Image &image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str()))
    return false;
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr))
    return false;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] =
        (uint32_t{bytes[i * 3]} << 16) | (uint32_t{bytes[i * 3 + 1]} << 8) | bytes[i * 3 + 2];
  return true;
}

} // namespace command_test
