// WinHelp: records every request and opens the topic it asks for from the
// help file's sources, found next to the module that asked.
#include "help_engine.h"

#include <cctype>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "names.h"
#include "rtf_topics.h"

namespace win16::help {
namespace {

namespace fs = std::filesystem;

struct Engine {
  std::vector<Request> requests;
  std::optional<Topic> shown;
  std::vector<std::string> folders;
};

Engine &engine() {
  static Engine e;
  return e;
}

std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

using platform::sameName;

std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos)
    return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::optional<std::string> readText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file in a folder, its name matched without regard to case.
std::optional<fs::path> findInFolder(const fs::path &folder, const std::string &name) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return std::nullopt;
  for (const auto &entry : fs::directory_iterator(folder, ec))
    if (sameName(entry.path().filename().string(), name))
      return entry.path();
  return std::nullopt;
}

fs::path folderOfModule(HINSTANCE hinst) {
  char path[512] = {};
  if (hinst && GetModuleFileName(hinst, path, sizeof path) > 0)
    return fs::path(path).parent_path();
  return {};
}

// Where the system's own modules are: the folder of this library.
fs::path systemFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void *>(&readHelpProject), &info) && info.dli_fname)
    return fs::path(info.dli_fname).parent_path();
  return {};
}

// "NAME.HLP" is read from NAME.HPJ.
std::optional<fs::path> findProject(HWND owner, const std::string &file) {
  fs::path asked(file);
  std::string project = asked.stem().string() + ".HPJ";
  if (asked.has_parent_path())
    return findInFolder(asked.parent_path(), project);
  std::vector<fs::path> folders(engine().folders.begin(), engine().folders.end());
  if (owner)
    folders.push_back(folderOfModule(GetWindowWord(owner, GWW_HINSTANCE)));
  folders.push_back(systemFolder());
  folders.push_back(fs::current_path());
  for (const fs::path &folder : folders)
    if (!folder.empty())
      if (auto found = findInFolder(folder, project))
        return found;
  return std::nullopt;
}

} // namespace

const Topic *HelpFile::byContextString(const std::string &context) const {
  for (const Topic &t : topics)
    if (sameName(t.contextString, context))
      return &t;
  return nullptr;
}

const Topic *HelpFile::byKeyword(const std::string &keyword) const {
  for (const Topic &t : topics)
    for (const std::string &k : t.keywords)
      if (sameName(k, keyword))
        return &t;
  return nullptr;
}

const Topic *HelpFile::byContextNumber(DWORD number) const {
  for (const Topic &t : topics)
    if (t.contextNumber == number)
      return &t;
  return nullptr;
}

const Topic *HelpFile::contentsTopic() const {
  if (!contents.empty())
    return byContextString(contents);
  return topics.empty() ? nullptr : &topics.front();
}

std::optional<HelpFile> readHelpProject(const std::string &projectPath) {
  auto project = readText(projectPath);
  if (!project)
    return std::nullopt;
  HelpFile help;
  std::vector<std::pair<std::string, DWORD>> map;
  std::string section;
  std::istringstream lines(*project);
  std::string line;
  while (std::getline(lines, line)) {
    line = trim(line.substr(0, line.find(';')));
    if (line.empty())
      continue;
    if (line.front() == '[') {
      section = upper(line);
      continue;
    }
    if (section == "[OPTIONS]") {
      size_t eq = line.find('=');
      if (eq != std::string::npos && sameName(trim(line.substr(0, eq)), "CONTENTS"))
        help.contents = trim(line.substr(eq + 1));
    } else if (section == "[FILES]") {
      auto topicFile = findInFolder(fs::path(projectPath).parent_path(), line);
      auto rtf = topicFile ? readText(*topicFile) : std::nullopt;
      if (!rtf)
        return std::nullopt;
      for (Topic &t : readRtfTopics(*rtf))
        help.topics.push_back(std::move(t));
    } else if (section == "[MAP]") {
      // "IDH_NAME 100", or "#define IDH_NAME 100" as a header file has it.
      std::istringstream fields(line);
      std::vector<std::string> words;
      for (std::string w; fields >> w;)
        words.push_back(w);
      if (!words.empty() && words.front() == "#define")
        words.erase(words.begin());
      if (words.size() < 2)
        continue;
      char *end = nullptr;
      unsigned long value = std::strtoul(words[1].c_str(), &end, 0);
      if (end && *end == '\0')
        map.emplace_back(words[0], static_cast<DWORD>(value));
    }
  }
  for (auto &[context, number] : map)
    for (Topic &t : help.topics)
      if (sameName(t.contextString, context))
        t.contextNumber = number;
  return help;
}

const std::vector<Request> &requests() {
  return engine().requests;
}
const std::optional<Topic> &shownTopic() {
  return engine().shown;
}

void reset() {
  engine().requests.clear();
  engine().shown.reset();
}

BOOL showKeyword(HWND owner, const std::string &file, const std::string &keyword) {
  engine().requests.push_back({owner, file.substr(0, 260), HELP_KEY, 0, keyword.substr(0, 255)});
  auto project = file.empty() ? std::nullopt : findProject(owner, file);
  auto help = project ? readHelpProject(project->string()) : std::nullopt;
  const Topic *topic = help ? help->byKeyword(keyword) : nullptr;
  if (!topic)
    return FALSE;
  engine().shown = *topic;
  return TRUE;
}

void addSearchFolder(const std::string &folder) {
  engine().folders.push_back(folder);
}

} // namespace win16::help

using namespace win16::help;

extern "C" BOOL WINAPI WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, DWORD dwData) {
  std::string file = lpszHelpFile ? std::string(lpszHelpFile).substr(0, 260) : "";
  engine().requests.push_back({hwnd, file, fuCommand, dwData, {}});
  if (fuCommand == HELP_QUIT) {
    engine().shown.reset();
    return TRUE;
  }
  if (file.empty())
    return FALSE;
  auto project = findProject(hwnd, file);
  auto help = project ? readHelpProject(project->string()) : std::nullopt;
  if (!help)
    return FALSE;
  const Topic *topic = nullptr;
  if (fuCommand == HELP_CONTENTS)
    topic = help->contentsTopic();
  else if (fuCommand == HELP_CONTEXT)
    topic = help->byContextNumber(dwData);
  if (!topic)
    return FALSE;
  engine().shown = *topic;
  return TRUE;
}
