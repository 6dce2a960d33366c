// The ranges Lock holds on the program's open files: byte ranges of a file,
// each held by the file number that locked it. Another number reaching into
// a range, locking over it or unlocking what it does not hold is error 70
// (Permission denied), as the system's locks answer.
#pragma once

#include <sys/types.h>
#include <vector>

namespace basic {

// A file as the system knows it, whichever number opened it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity &) const = default;
};

// Bytes first to last of a file, from 0; kWholeFile reaches its end.
struct ByteRange {
  long first = 0;
  long last = 0;
  static constexpr long kWholeFile = 0x7FFFFFFF;
  bool overlaps(const ByteRange &o) const { return first <= o.last && o.first <= last; }
  bool operator==(const ByteRange &) const = default;
};

class FileLocks {
public:
  void lock(FileIdentity file, int number, ByteRange range);   // 70 over another's range
  void unlock(FileIdentity file, int number, ByteRange range); // 70 unless held exactly
  // 70 when a number other than this one holds part of the range.
  void check(FileIdentity file, int number, ByteRange range) const;
  void release(int number); // the number is closed: its locks go

private:
  struct Held {
    FileIdentity file;
    int number;
    ByteRange range;
  };
  std::vector<Held> held_;
};

} // namespace basic
