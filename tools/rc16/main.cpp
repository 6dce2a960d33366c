// rc16 <script.rc> <out.cpp> <table symbol> [<count symbol>] [--depfile <file>]
// Compiles a resource script into a C++ file holding the module's resource
// table. The count symbol defaults to the table symbol followed by "_count".
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "emitter.h"
#include "file_formats.h"
#include "lexer.h"
#include "parser.h"

namespace {

int usage() {
  std::cerr << "usage: rc16 <script.rc> <out.cpp> <table symbol> [<count symbol>]"
               " [--depfile <file>]\n";
  return 2;
}

} // namespace

// Returns 0 on success, 1 when the script cannot be compiled or the output cannot be opened, and 2
// for wrong arguments. The script is compiled in memory first, then the C++ file and the optional
// dependency file are written.
int main(int argc, char **argv) {
  std::vector<std::string> positional;
  std::string depfile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--depfile" && i + 1 < argc)
      depfile = argv[++i];
    else
      positional.push_back(arg);
  }
  if (positional.size() < 3 || positional.size() > 4)
    return usage();
  const std::string &script = positional[0];
  const std::string &output = positional[1];
  std::string countSymbol = positional.size() == 4 ? positional[3] : positional[2] + "_count";

  std::vector<std::string> filesRead;
  std::vector<rc16::Resource> resources;
  try {
    std::vector<uint8_t> bytes = rc16::readFile(script);
    std::string source(bytes.begin(), bytes.end());
    std::string baseDir = std::filesystem::path(script).parent_path().string();
    resources = rc16::compileScript(source, baseDir, &filesRead);
  } catch (const rc16::ScriptError &e) {
    // ScriptError derives from std::runtime_error, so its handler must come before the general one
    // or the line number would be lost.
    std::cerr << script << ":" << e.line << ": error: " << e.what() << "\n";
    return 1;
  } catch (const std::exception &e) {
    std::cerr << script << ": error: " << e.what() << "\n";
    return 1;
  }

  // The output is opened only after compilation has succeeded, so a bad script leaves an earlier
  // output file as it was.
  std::ostringstream text;
  rc16::emitResourceTable(text, resources, std::filesystem::path(script).filename().string(),
                          positional[2], countSymbol);
  std::ofstream out(output, std::ios::binary);
  out << text.str();
  if (!out) {
    std::cerr << output << ": error: cannot write\n";
    return 1;
  }
  // Writes one rule in Make syntax, for example "out.cpp: res/a.bmp res/b.ico", with the paths as
  // the compiler opened them.
  if (!depfile.empty()) {
    std::ofstream dep(depfile);
    dep << output << ":";
    for (const std::string &f : filesRead)
      dep << " " << f;
    dep << "\n";
  }
  return 0;
}
