// The profile functions of KERNEL: INI files of sections and KEY=VALUE lines,
// in the Windows folder unless the file is given with a path, as measured
// under Wine (tools/wine-probes/profile-truth.txt): names in any case, blanks
// around names and values ignored, a value's enclosing quotes removed,
// lists of names each ended by a NUL with one more at the end.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>
#include <vector>

#include "dos_paths.h"
#include "windows.h"

namespace win16 {

namespace {

constexpr std::streamsize kMaxProfileBytes = 1 << 20; // larger files are read no further

DosPathAnswer &answerer() {
  static DosPathAnswer answer;
  return answer;
}

std::string trimmed(const std::string &s) {
  size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos)
    return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool sameName(const std::string &a, const char *b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// A profile file as lines; a line that is "[name]" opens a section.
struct Profile {
  std::vector<std::string> lines;

  static bool isSection(const std::string &line, std::string *name = nullptr) {
    std::string t = trimmed(line);
    if (t.size() < 2 || t[0] != '[')
      return false;
    size_t close = t.find(']');
    if (name)
      *name = trimmed(t.substr(1, (close == std::string::npos ? t.size() : close) - 1));
    return true;
  }
  // The key of a KEY=VALUE line ("" for any other line).
  static std::string keyOf(const std::string &line) {
    size_t eq = line.find('=');
    return eq == std::string::npos || isSection(line) ? "" : trimmed(line.substr(0, eq));
  }
  static std::string valueOf(const std::string &line) {
    std::string v = trimmed(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
      v = v.substr(1, v.size() - 2);
    return v;
  }

  // The section's heading line and the line after its last, or npos.
  size_t find(const char *section, size_t &end) const {
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i)
      if (isSection(lines[i], &name) && sameName(name, section)) {
        end = i + 1;
        while (end < lines.size() && !isSection(lines[end]))
          ++end;
        return i;
      }
    return std::string::npos;
  }
  size_t findKey(size_t from, size_t end, const char *key) const {
    for (size_t i = from + 1; i < end; ++i)
      if (!keyOf(lines[i]).empty() && sameName(keyOf(lines[i]), key))
        return i;
    return std::string::npos;
  }
};

// A file named alone is in the Windows folder.
std::string dosPathOf(LPCSTR file) {
  std::string name = file ? file : "";
  if (name.find_first_of("\\/:") == std::string::npos)
    return std::string(kWindowsFolder) + "\\" + name;
  return name;
}

bool readProfile(LPCSTR file, Profile &profile) {
  std::optional<std::filesystem::path> host = hostPathOf(dosPathOf(file));
  std::error_code ec;
  if (!host || !std::filesystem::is_regular_file(*host, ec))
    return false;
  std::ifstream in(*host, std::ios::binary);
  std::string text(static_cast<size_t>(kMaxProfileBytes), '\0');
  in.read(text.data(), kMaxProfileBytes);
  text.resize(static_cast<size_t>(in.gcount()));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    profile.lines.push_back(line);
    start = end + 1;
  }
  return true;
}

// Writes the file again, each KEY=VALUE line without its blanks; the Windows
// folder is made when it is not there yet.
BOOL writeProfile(LPCSTR file, const Profile &profile) {
  std::optional<std::filesystem::path> host = hostPathOf(dosPathOf(file));
  if (!host && dosPathOf(file).rfind(std::string(kWindowsFolder) + "\\", 0) == 0) {
    if (std::optional<std::filesystem::path> folder = hostPathOf(kWindowsFolder)) {
      std::error_code ec;
      std::filesystem::create_directory(*folder, ec);
      host = hostPathOf(dosPathOf(file));
    }
  }
  std::error_code ec;
  if (!host || std::filesystem::is_directory(*host, ec))
    return FALSE;
  std::ofstream out(*host, std::ios::binary | std::ios::trunc);
  for (const std::string &line : profile.lines) {
    std::string key = Profile::keyOf(line);
    if (key.empty())
      out << line << "\r\n";
    else
      out << key << "=" << trimmed(line.substr(line.find('=') + 1)) << "\r\n";
  }
  out.flush();
  return out ? TRUE : FALSE;
}

// Copies text, cut to the buffer; the length copied.
int copyOut(const std::string &text, LPSTR buffer, int size) {
  if (!buffer || size <= 0)
    return 0;
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Names each ended by a NUL, one more NUL after them; whole names only, and
// size - 2 when they do not all fit.
int copyNames(const std::vector<std::string> &names, LPSTR buffer, int size) {
  if (!buffer || size <= 0)
    return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  size_t at = 0, room = static_cast<size_t>(size - 1);
  for (const std::string &name : names) {
    if (at + name.size() + 1 > room) {
      buffer[at] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + at, name.c_str(), name.size() + 1);
    at += name.size() + 1;
  }
  buffer[at] = '\0';
  return static_cast<int>(at);
}

} // namespace

void setDosPaths(DosPathAnswer answer) {
  answerer() = std::move(answer);
}

std::optional<std::filesystem::path> hostPathOf(const std::string &dosPath) {
  if (!answerer())
    return std::nullopt;
  return answerer()(dosPath);
}

} // namespace win16

using namespace win16;

extern "C" {

UINT WINAPI GetWindowsDirectory(LPSTR lpszSysPath, UINT cbSysPath) {
  UINT needed = static_cast<UINT>(std::strlen(kWindowsFolder));
  if (!lpszSysPath || cbSysPath <= needed)
    return needed + 1;
  std::strcpy(lpszSysPath, kWindowsFolder);
  return needed;
}

UINT WINAPI GetSystemDirectory(LPSTR lpszSysPath, UINT cbSysPath) {
  UINT needed = static_cast<UINT>(std::strlen(kSystemFolder));
  if (!lpszSysPath || cbSysPath <= needed)
    return needed + 1;
  std::strcpy(lpszSysPath, kSystemFolder);
  return needed;
}

int WINAPI GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault,
                                   LPSTR lpszReturnBuffer, int cbReturnBuffer,
                                   LPCSTR lpszFilename) {
  Profile profile;
  readProfile(lpszFilename, profile);
  std::string name;
  if (!lpszSection) {
    std::vector<std::string> sections;
    for (const std::string &line : profile.lines)
      if (Profile::isSection(line, &name))
        sections.push_back(name);
    return copyNames(sections, lpszReturnBuffer, cbReturnBuffer);
  }
  size_t end = 0, at = profile.find(lpszSection, end);
  if (at != std::string::npos && !lpszEntry) {
    std::vector<std::string> keys;
    for (size_t i = at + 1; i < end; ++i)
      if (!Profile::keyOf(profile.lines[i]).empty())
        keys.push_back(Profile::keyOf(profile.lines[i]));
    return copyNames(keys, lpszReturnBuffer, cbReturnBuffer);
  }
  size_t key = at == std::string::npos || !lpszEntry ? std::string::npos
                                                     : profile.findKey(at, end, lpszEntry);
  if (key != std::string::npos)
    return copyOut(Profile::valueOf(profile.lines[key]), lpszReturnBuffer, cbReturnBuffer);
  std::string fallback = lpszDefault ? lpszDefault : "";
  while (!fallback.empty() && fallback.back() == ' ')
    fallback.pop_back();
  return copyOut(fallback, lpszReturnBuffer, cbReturnBuffer);
}

UINT WINAPI GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int iDefault,
                                 LPCSTR lpszFilename) {
  char value[64];
  if (GetPrivateProfileString(lpszSection, lpszEntry, "", value, sizeof value, lpszFilename) == 0)
    return static_cast<UINT>(iDefault);
  return static_cast<UINT>(std::strtol(value, nullptr, 10));
}

BOOL WINAPI WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString,
                                      LPCSTR lpszFilename) {
  if (!lpszSection)
    return TRUE; // the cache is flushed: every write is already in the file
  Profile profile;
  readProfile(lpszFilename, profile);
  size_t end = 0, at = profile.find(lpszSection, end);
  auto lines = [&](size_t from, size_t to) {
    profile.lines.erase(profile.lines.begin() + static_cast<long>(from),
                        profile.lines.begin() + static_cast<long>(to));
  };
  if (!lpszEntry) {
    if (at != std::string::npos)
      lines(at, end);
  } else if (at == std::string::npos) {
    if (lpszString) {
      profile.lines.push_back(std::string("[") + lpszSection + "]");
      profile.lines.push_back(std::string(lpszEntry) + "=" + lpszString);
    }
  } else if (size_t key = profile.findKey(at, end, lpszEntry); key != std::string::npos) {
    if (lpszString)
      profile.lines[key] = Profile::keyOf(profile.lines[key]) + "=" + lpszString;
    else
      lines(key, key + 1);
  } else if (lpszString) {
    size_t last = end; // after the section's last KEY=VALUE line, before blank lines
    while (last > at + 1 && trimmed(profile.lines[last - 1]).empty())
      --last;
    profile.lines.insert(profile.lines.begin() + static_cast<long>(last),
                         std::string(lpszEntry) + "=" + lpszString);
  }
  return writeProfile(lpszFilename, profile);
}

int WINAPI GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault,
                            LPSTR lpszReturnBuffer, int cbReturnBuffer) {
  return GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer,
                                 cbReturnBuffer, "WIN.INI");
}

UINT WINAPI GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int iDefault) {
  return GetPrivateProfileInt(lpszSection, lpszEntry, iDefault, "WIN.INI");
}

BOOL WINAPI WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString) {
  return WritePrivateProfileString(lpszSection, lpszEntry, lpszString, "WIN.INI");
}

} // extern "C"
