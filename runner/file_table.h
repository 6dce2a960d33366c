// The program's open files: the host's file numbers 1 to 255, each a file
// on a mapped drive opened in one of the host's modes, with the host's
// errors (52 bad number, 53 not found, 54 bad mode, 55 already open, 62
// input past end, 63 bad record number, 67 too many files, 75 access).
#pragma once

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "drives.h"
#include "file_locks.h"
#include "printer.h"

namespace basic {

// The numbers FileAttr gives each mode.
enum class FileMode { Input = 1, Output = 2, Random = 4, Append = 8, Binary = 32 };
enum class FileAccess { Any, Read, Write, ReadWrite };

class FileTable {
public:
  static constexpr int kMaxFiles = 255;
  static constexpr long kDefaultRecordLength = 128;

  explicit FileTable(const Drives &drives);
  ~FileTable();
  FileTable(const FileTable &) = delete;
  FileTable &operator=(const FileTable &) = delete;

  // ------------------------------------------------------------ opening
  // recordLength 0: the default for the mode.
  void open(const std::string &dosPath, FileMode mode, FileAccess access, int number,
            long recordLength);
  void close(int number); // a number not open is left alone
  void closeAll();
  int freeFile() const; // the lowest number not open; 67 when none
  // True while some open file is the one at host (Kill and Name refuse it, 55).
  bool isOpen(const std::filesystem::path &host) const;

  // ------------------------------------------------------------ text
  // Print # and Write # format into this printer; written by flush().
  Printer &printer(int number);
  void flush(int number);
  void setWidth(int number, long width); // Width #: 0 to 255 (0: no limit), else 5
  std::string readLine(int number);      // Line Input #: 62 at the end
  // Input #: one field, its quotes removed (quoted says it had them).
  std::string readField(int number, bool &quoted);
  std::string readChars(int number, long count); // Input$

  // ------------------------------------------------------------ records and bytes
  // Get and Put: position is a record (Random) or byte (Binary) number, 0 the next.
  std::string read(int number, long position, size_t bytes);
  void write(int number, long position, const std::string &bytes);
  long recordLength(int number) const;
  FileMode mode(int number) const;

  // ------------------------------------------------------------ where
  bool atEnd(int number);
  long length(int number);
  long location(int number);
  long nextPosition(int number); // Seek(n): the next record or byte, from 1
  void seek(int number, long position);

  // ------------------------------------------------------------ locks
  // Lock (locking) or Unlock records (Random) or bytes (Binary) first to
  // last, from 1; first 0, or a text file, is the whole file.
  void lock(int number, long first, long last, bool locking);

private:
  struct Entry;
  Entry &entry(int number) const;       // 52 unless open
  void moveTo(Entry &e, long position); // a record or byte number; 0 stays
  // 70 when another number locked part of the bytes at the file's place.
  void checkUnlocked(int number, size_t bytes);

  const Drives &drives_;
  std::unique_ptr<Entry> files_[kMaxFiles];
  FileLocks locks_;
};

} // namespace basic
