#include "project_file.h"

#include <dirent.h>
#include <set>
#include <strings.h>

#include "code_page.h"
#include "lexer.h"
#include "source_error.h"

namespace quindle {

namespace {

bool endsWith(const std::string &s, const char *suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

// The last part of a DOS path, upper case: what tells two listed files apart.
std::string baseName(const std::string &path) {
  size_t cut = path.find_last_of("\\/:");
  std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
  for (char &c : base)
    c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return base;
}

ProjectLine::Kind kindOf(const std::string &text) {
  if (text.find('=') != std::string::npos)
    return ProjectLine::Kind::Setting;
  if (endsWith(text, ".FRM"))
    return ProjectLine::Kind::Form;
  if (endsWith(text, ".BAS"))
    return ProjectLine::Kind::Module;
  return ProjectLine::Kind::CustomControl;
}

} // namespace

ProjectFile readProject(const std::string &bytes, const std::string &file) {
  ProjectFile project;
  project.file = file;
  std::set<std::string> listed;
  size_t forms = 0;
  const std::string self = baseName(file);
  int number = 0;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string::npos)
      end = bytes.size();
    std::string text = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    auto fail = [&](const std::string &message) {
      throw basic::SourceError{file, number, message};
    };
    if (text.size() > basic::kMaxLineLength)
      fail("line too long (more than " + std::to_string(basic::kMaxLineLength) + " characters)");
    if (!text.empty() && text.back() == '\r')
      text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos)
      continue;
    if (text.find('\0') != std::string::npos)
      fail("not a project file of the host (a NUL byte in a line)");
    ProjectLine line{kindOf(text), text, number};
    if (line.kind != ProjectLine::Kind::Setting && baseName(text) == self)
      fail("the project lists itself");
    if (line.kind == ProjectLine::Kind::CustomControl && !endsWith(text, ".VBX"))
      fail("expected a .FRM, .BAS or .VBX file or a NAME=VALUE setting, found " +
           text.substr(0, 60));
    if (line.kind != ProjectLine::Kind::Setting) {
      if (!listed.insert(baseName(text)).second)
        fail(text + " is listed twice");
      if (line.kind == ProjectLine::Kind::Form && ++forms > kMaxProjectForms)
        fail("a project holds at most " + std::to_string(kMaxProjectForms) + " forms");
    }
    project.lines.push_back(std::move(line));
  }
  return project;
}

std::optional<std::string> listedPath(const std::string &folder, const std::string &dosPath) {
  std::string rest = basic::utf8FromWindows1252(dosPath);
  for (char &c : rest)
    if (c == '\\')
      c = '/';
  std::string path = folder;
  // The program's drive is the project's folder: C:\FORM1.FRM is FORM1.FRM there.
  if (rest.size() >= 2 && rest[1] == ':')
    rest.erase(0, 2);
  while (!rest.empty() && rest[0] == '/')
    rest.erase(0, 1);
  for (size_t start = 0; start <= rest.size();) {
    size_t slash = rest.find('/', start);
    if (slash == std::string::npos)
      slash = rest.size();
    std::string part = rest.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".")
      continue;
    if (part == "..")
      return std::nullopt; // outside the program's drive
    std::string found = part;
    if (DIR *dir = opendir(path.empty() ? "." : path.c_str())) {
      while (dirent *entry = readdir(dir))
        if (strcasecmp(entry->d_name, part.c_str()) == 0) {
          found = entry->d_name;
          if (found == part)
            break;
        }
      closedir(dir);
    }
    path += (path.empty() ? "" : "/") + found;
  }
  return path;
}

std::string folderOf(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string projectText(const ProjectFile &project) {
  std::string text;
  for (const ProjectLine &line : project.lines)
    text += line.text + "\r\n";
  return text;
}

} // namespace quindle
