// Reads the host's text project file (.MAK): one line per file of the
// program (its forms, its modules, the custom controls it uses), then the
// project's own settings (ProjWinSize=..., Title="..."). Every line is kept
// as written, so that the project is saved back as it was read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quindle {

struct ProjectLine {
  enum class Kind { Form, Module, CustomControl, Setting } kind = Kind::Setting;
  std::string text; // as written, without the line end
  int line = 0;
};

struct ProjectFile {
  std::string file; // the name messages give
  std::vector<ProjectLine> lines;
};

// A project lists at most this many forms.
constexpr size_t kMaxProjectForms = 255;

// Throws basic::SourceError naming the line: a line too long, a file of a
// kind the host does not list, too many forms, the project itself or a
// file listed twice.
ProjectFile readProject(const std::string &bytes, const std::string &file);

// The file a project line names (a DOS path on the program's drive, the
// project's folder), as this system names it: separators turned, and each
// part found without regard to case as the host's file system found it.
// Nothing for a path that leaves the folder (..).
std::optional<std::string> listedPath(const std::string &folder, const std::string &dosPath);

// The folder of a path as this system names it ("" for the current one).
std::string folderOf(const std::string &path);

// The project's text as the host writes it, its lines in the order read.
std::string projectText(const ProjectFile &project);

} // namespace quindle
