// The program's drives: DOS paths (C:\DATA\LIST.TXT, either slash, any
// case) mapped onto host folders. Nothing outside a mapped folder can be
// named: ".." above a drive's root, a link leading out and the DOS device
// names are refused with the host's errors.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace basic {

// A path named inside a drive: the host file, and the DOS form of its folder
// and name (the name as the program gave it, or as the folder holds it).
struct DrivePath {
  std::filesystem::path host;
  std::string folder; // "C:\DATA"
  std::string name;   // "LIST.TXT"; empty for a drive's root
  bool exists = false;
  std::string dos() const;                            // "C:\DATA\LIST.TXT"
  std::string inside(const std::string &child) const; // a name in this folder, as a DOS path
};

class Drives {
public:
  // Maps a drive letter onto a folder, which must exist; false with the
  // reason otherwise. The first drive mapped becomes the current one.
  bool map(char letter, const std::filesystem::path &folder, std::string &error);
  bool empty() const { return drives_.empty(); }

  // The file or folder a DOS path names. Raises 52 (not a name), 68 (drive
  // not mapped), 75 (a device name, a link leading out of the drive), 76 (a
  // folder on the way that is not there, ".." above the root).
  DrivePath resolve(const std::string &dosPath) const;
  // The folder a pattern searches and the pattern of names ("*.TXT").
  DrivePath resolvePattern(const std::string &dosPattern, std::string &pattern) const;

  // The DOS path of a host folder on the first drive (by letter) that holds
  // it: "C:\" for a root, "C:\APPS\LIST" below one; "" on no drive.
  std::string dosFolder(const std::filesystem::path &folder) const;

  char currentDrive() const { return current_; }
  std::string letters() const; // the letters mapped, in order
  // The attributes DOS shows for a host file (1 read-only, 2 hidden: a name
  // from '.', 16 folder, 32 archive: every file); raises 53 when it is gone.
  static long attributes(const std::filesystem::path &host, const std::string &name);
  // A name the program could open: a file or a folder, inside the drive,
  // not a device's name.
  bool reachable(const std::string &dosPath) const;
  std::string currentDirectory(char letter) const;  // "C:\DATA"; 68 when not mapped
  void changeDrive(const std::string &drive);       // ChDrive "D"; 68 when not mapped
  void changeDirectory(const std::string &dosPath); // ChDir; 76 when not a folder

  // True when name matches a DOS pattern of * and ?, in any case.
  static bool matches(const std::string &pattern, const std::string &name);

private:
  struct Drive {
    std::filesystem::path root;      // canonical
    std::vector<std::string> folder; // the current folder, below the root
  };
  struct Parts {
    char letter = 0;
    std::vector<std::string> names; // from the root
  };
  Parts split(const std::string &dosPath, bool pattern) const;
  // found: the names as the folders hold them.
  DrivePath walk(const Parts &parts, std::vector<std::string> *found = nullptr) const;
  const Drive &drive(char letter) const;

  std::map<char, Drive> drives_;
  char current_ = 0;
};

} // namespace basic
