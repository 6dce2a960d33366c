#include "drives.h"

#include <cctype>
#include <strings.h>
#include <sys/stat.h>

#include "value.h"

namespace basic {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPath = 259; // the longest path the host's file calls take
constexpr size_t kMaxName = 255;

char upperLetter(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// DOS opens these as devices whatever the folder or extension: CON.TXT is CON.
bool isDeviceName(const std::string &name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ')
    base.pop_back();
  for (const char *device : {"CON", "PRN", "AUX", "NUL", "CLOCK$", "COM1", "COM2", "COM3", "COM4",
                             "LPT1", "LPT2", "LPT3"})
    if (strcasecmp(base.c_str(), device) == 0)
      return true;
  return false;
}

bool isWildcard(char c) {
  return c == '*' || c == '?';
}

// A character no DOS name holds.
bool isForbidden(char c) {
  return static_cast<unsigned char>(c) < 32 || c == '<' || c == '>' || c == '|' || c == '"' ||
         c == ':';
}

bool within(const fs::path &root, const fs::path &p) {
  const std::string &r = root.native(), &s = p.native();
  return s.compare(0, r.size(), r) == 0 && (s.size() == r.size() || s[r.size()] == '/');
}

std::string joined(char letter, const std::vector<std::string> &names, size_t count) {
  std::string s = std::string(1, letter) + ":\\";
  for (size_t i = 0; i < count; ++i)
    s += (i ? "\\" : "") + names[i];
  return s;
}

bool globMatch(const char *p, const char *s) {
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      for (const char *rest = s;; ++rest) {
        if (globMatch(p + 1, rest))
          return true;
        if (!*rest)
          return false;
      }
    }
    if (!*s || (*p != '?' && upperLetter(*p) != upperLetter(*s)))
      return false;
  }
  return !*s;
}

} // namespace

std::string DrivePath::dos() const {
  if (name.empty())
    return folder;
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

std::string DrivePath::inside(const std::string &child) const {
  std::string path = dos();
  return path.back() == '\\' ? path + child : path + "\\" + child;
}

bool Drives::map(char letter, const fs::path &folder, std::string &error) {
  letter = upperLetter(letter);
  if (letter < 'A' || letter > 'Z') {
    error = std::string("not a drive letter: ") + letter;
    return false;
  }
  std::error_code ec;
  fs::path root = fs::canonical(folder, ec);
  if (ec || !fs::is_directory(root, ec)) {
    error = "not a folder";
    return false;
  }
  drives_[letter] = Drive{root, {}};
  if (!current_)
    current_ = letter;
  return true;
}

std::string Drives::dosFolder(const fs::path &folder) const {
  std::error_code ec;
  const fs::path wanted = fs::canonical(folder.empty() ? "." : folder, ec);
  if (ec)
    return "";
  for (const auto &[letter, d] : drives_) {
    const fs::path rel = wanted.lexically_relative(d.root);
    if (rel.empty() || *rel.begin() == "..")
      continue;
    std::string dos = std::string(1, letter) + ":";
    for (const fs::path &name : rel)
      if (name != ".")
        dos += "\\" + name.string();
    return dos.size() == 2 ? dos + "\\" : dos;
  }
  return "";
}

const Drives::Drive &Drives::drive(char letter) const {
  auto it = drives_.find(upperLetter(letter));
  if (it == drives_.end())
    raise(68);
  return it->second;
}

Drives::Parts Drives::split(const std::string &dosPath, bool pattern) const {
  if (dosPath.size() > kMaxPath || dosPath.find('\0') != std::string::npos)
    raise(52);
  Parts parts;
  std::string rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    parts.letter = upperLetter(rest[0]);
    rest.erase(0, 2);
  } else {
    parts.letter = current_;
  }
  const Drive &d = drive(parts.letter);
  bool rooted = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  if (!rooted)
    parts.names = d.folder;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find_first_of("\\/", start);
    if (end == std::string::npos)
      end = rest.size();
    std::string name = rest.substr(start, end - start);
    bool last = end == rest.size();
    start = end + 1;
    if (name.empty() || name == ".")
      continue;
    if (name == "..") {
      if (parts.names.empty())
        raise(76);
      parts.names.pop_back();
      continue;
    }
    if (name.size() > kMaxName || name.find_first_not_of('.') == std::string::npos)
      raise(52);
    for (char c : name)
      if (isForbidden(c) || (isWildcard(c) && !(pattern && last)))
        raise(52);
    if (isDeviceName(name))
      raise(75);
    parts.names.push_back(name);
  }
  return parts;
}

// Follows the names from the drive's root, each matched in any case; a link
// is followed only while it stays inside the drive.
DrivePath Drives::walk(const Parts &parts, std::vector<std::string> *found) const {
  const Drive &d = drive(parts.letter);
  std::vector<std::string> names = parts.names;
  fs::path host = d.root;
  bool exists = true;
  for (size_t i = 0; i < names.size(); ++i) {
    std::error_code ec;
    if (!fs::is_directory(host, ec))
      raise(76);
    std::string match;
    for (const auto &entry : fs::directory_iterator(host, ec)) {
      std::string candidate = entry.path().filename().string();
      if (candidate == names[i]) {
        match = candidate;
        break;
      }
      if (match.empty() && strcasecmp(candidate.c_str(), names[i].c_str()) == 0)
        match = candidate;
    }
    if (match.empty()) {
      if (i + 1 < names.size())
        raise(76);
      host /= names[i];
      exists = false;
      break;
    }
    names[i] = match;
    host /= match;
    if (fs::is_symlink(fs::symlink_status(host, ec))) {
      fs::path target = fs::canonical(host, ec);
      if (ec || !within(d.root, target))
        raise(75);
      host = target;
    }
  }
  DrivePath result;
  result.host = host;
  result.exists = exists;
  result.folder = joined(parts.letter, names, names.empty() ? 0 : names.size() - 1);
  if (!names.empty())
    result.name = names.back();
  if (found)
    *found = names;
  return result;
}

DrivePath Drives::resolve(const std::string &dosPath) const {
  return walk(split(dosPath, false));
}

DrivePath Drives::resolvePattern(const std::string &dosPattern, std::string &pattern) const {
  Parts parts = split(dosPattern, true);
  bool endsInFolder = dosPattern.empty() || dosPattern.back() == '\\' || dosPattern.back() == '/' ||
                      dosPattern.back() == ':';
  pattern = "*.*";
  if (!endsInFolder && !parts.names.empty()) {
    pattern = parts.names.back();
    parts.names.pop_back();
  }
  DrivePath folder = walk(parts);
  std::error_code ec;
  if (!fs::is_directory(folder.host, ec))
    raise(76);
  return folder;
}

std::string Drives::letters() const {
  std::string out;
  for (const auto &[letter, drive] : drives_)
    out += letter;
  return out;
}

long Drives::attributes(const fs::path &host, const std::string &name) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0)
    raise(53);
  long attributes = S_ISDIR(st.st_mode) ? 16 : 32;
  if (!(st.st_mode & S_IWUSR))
    attributes |= 1;
  if (!name.empty() && name[0] == '.')
    attributes |= 2;
  return attributes;
}

bool Drives::reachable(const std::string &dosPath) const {
  try {
    DrivePath p = resolve(dosPath);
    std::error_code ec;
    return fs::is_regular_file(p.host, ec) || fs::is_directory(p.host, ec);
  } catch (const BasicError &) {
    return false;
  }
}

std::string Drives::currentDirectory(char letter) const {
  char l = letter ? upperLetter(letter) : current_;
  return joined(l, drive(l).folder, drive(l).folder.size());
}

void Drives::changeDrive(const std::string &name) {
  if (name.empty())
    raise(5);
  char letter = upperLetter(name[0]);
  drive(letter);
  current_ = letter;
}

void Drives::changeDirectory(const std::string &dosPath) {
  Parts parts = split(dosPath, false);
  std::vector<std::string> names;
  DrivePath p = walk(parts, &names);
  std::error_code ec;
  if (!p.exists || !fs::is_directory(p.host, ec))
    raise(76);
  drives_.at(parts.letter).folder = names;
}

bool Drives::matches(const std::string &pattern, const std::string &name) {
  // "*.*" is every name, "NAME." one without an extension.
  if (pattern == "*.*")
    return true;
  if (!pattern.empty() && pattern.back() == '.' && name.find('.') == std::string::npos)
    return globMatch(pattern.substr(0, pattern.size() - 1).c_str(), name.c_str());
  return globMatch(pattern.c_str(), name.c_str());
}

} // namespace basic
