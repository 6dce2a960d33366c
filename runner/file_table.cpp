#include "file_table.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "value.h"

namespace basic {

namespace fs = std::filesystem;

struct FileTable::Entry {
  std::FILE *file = nullptr;
  FileMode mode = FileMode::Input;
  long recordLength = 0;
  dev_t device = 0;
  ino_t inode = 0;
  long lastRecord = 0;  // Random: the record last read or written
  bool pastEnd = false; // the last Get could not read its whole record
  std::ostringstream pending;
  Printer printer{pending, PrintTarget::File};
  FileIdentity identity() const { return {device, inode}; }
  ~Entry() {
    if (file)
      std::fclose(file);
  }
};

namespace {

// The host's error for a failed open or write.
int errorFor(int code) {
  switch (code) {
  case ENOENT: return 53;
  case ENOTDIR: return 76;
  case EMFILE:
  case ENFILE: return 67;
  case ENOSPC:
  case EDQUOT: return 61;
  case EIO: return 57;
  default: return 75; // a folder, a link, a file the host may not write
  }
}

bool sequential(FileMode m) {
  return m == FileMode::Input || m == FileMode::Output || m == FileMode::Append;
}
bool writesOnly(FileMode m) {
  return m == FileMode::Output || m == FileMode::Append;
}

// Opens a regular file without following a link (the drive resolved it) and
// without waiting on a device or a pipe.
int openRegular(const fs::path &host, int flags) {
  int fd = ::open(host.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0)
    return -errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -EISDIR;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The flags each mode tries in turn; a Random or Binary file without Access
// is opened for reading and writing, else reading, else writing.
int openFor(const fs::path &host, FileMode mode, FileAccess access) {
  switch (mode) {
  case FileMode::Input: return openRegular(host, O_RDONLY);
  case FileMode::Output: return openRegular(host, O_WRONLY | O_CREAT | O_TRUNC);
  case FileMode::Append: return openRegular(host, O_WRONLY | O_CREAT | O_APPEND);
  default: break;
  }
  switch (access) {
  case FileAccess::Read: return openRegular(host, O_RDONLY);
  case FileAccess::Write: return openRegular(host, O_WRONLY | O_CREAT);
  case FileAccess::ReadWrite: return openRegular(host, O_RDWR | O_CREAT);
  case FileAccess::Any: break;
  }
  int fd = openRegular(host, O_RDWR | O_CREAT);
  if (fd == -EACCES || fd == -EROFS)
    fd = openRegular(host, O_RDONLY);
  return fd;
}

const char *streamMode(FileMode mode, int fd) {
  int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
  if (mode == FileMode::Append)
    return "ab";
  return access == O_RDONLY ? "rb" : access == O_WRONLY ? "wb" : "r+b";
}

} // namespace

FileTable::FileTable(const Drives &drives) : drives_(drives) {}

FileTable::~FileTable() {
  closeAll();
}

FileTable::Entry &FileTable::entry(int number) const {
  if (number < 1 || number > kMaxFiles || !files_[number - 1])
    raise(52);
  return *files_[number - 1];
}

void FileTable::open(const std::string &dosPath, FileMode mode, FileAccess access, int number,
                     long recordLength) {
  if (number < 1 || number > kMaxFiles)
    raise(52);
  if (files_[number - 1])
    raise(55);
  if (recordLength < 0 || recordLength > 32767)
    raise(5);
  DrivePath path = drives_.resolve(dosPath);
  if (path.name.empty())
    raise(75);
  std::error_code ec;
  if (path.exists && fs::is_directory(path.host, ec))
    raise(75);
  if (!path.exists && mode == FileMode::Input)
    throw BasicError(53, standardErrorMessage(53), dosPath);
  // The read-only attribute holds whoever runs the program.
  struct stat before {};
  bool readOnly =
      path.exists && ::stat(path.host.c_str(), &before) == 0 && !(before.st_mode & S_IWUSR);
  if (readOnly &&
      (writesOnly(mode) || access == FileAccess::Write || access == FileAccess::ReadWrite))
    raise(75);
  if (readOnly && access == FileAccess::Any && !sequential(mode))
    access = FileAccess::Read;
  int fd = openFor(path.host, mode, access);
  if (fd < 0)
    raise(errorFor(-fd));
  struct stat st {};
  ::fstat(fd, &st);
  for (const auto &other : files_)
    if (other && other->device == st.st_dev && other->inode == st.st_ino &&
        (writesOnly(mode) || writesOnly(other->mode))) {
      ::close(fd);
      raise(55);
    }
  auto e = std::make_unique<Entry>();
  e->file = ::fdopen(fd, streamMode(mode, fd));
  if (!e->file) {
    ::close(fd);
    raise(67);
  }
  e->mode = mode;
  e->recordLength = recordLength ? recordLength : kDefaultRecordLength;
  e->device = st.st_dev;
  e->inode = st.st_ino;
  if (mode == FileMode::Append)
    std::fseek(e->file, 0, SEEK_END);
  files_[number - 1] = std::move(e);
}

void FileTable::close(int number) {
  if (number < 1 || number > kMaxFiles || !files_[number - 1])
    return;
  flush(number);
  locks_.release(number);
  files_[number - 1].reset();
}

void FileTable::closeAll() {
  for (int n = 1; n <= kMaxFiles; ++n)
    close(n);
}

int FileTable::freeFile() const {
  for (int n = 1; n <= kMaxFiles; ++n)
    if (!files_[n - 1])
      return n;
  raise(67);
}

bool FileTable::isOpen(const fs::path &host) const {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0)
    return false;
  for (const auto &e : files_)
    if (e && e->device == st.st_dev && e->inode == st.st_ino)
      return true;
  return false;
}

Printer &FileTable::printer(int number) {
  Entry &e = entry(number);
  if (!writesOnly(e.mode))
    raise(54);
  return e.printer;
}

void FileTable::setWidth(int number, long width) {
  Entry &e = entry(number);
  if (width < 0 || width > 255)
    raise(5);
  e.printer.setWidth(static_cast<size_t>(width));
}

void FileTable::lock(int number, long first, long last, bool locking) {
  Entry &e = entry(number);
  ByteRange range{0, ByteRange::kWholeFile};
  if (first > 0 && !sequential(e.mode)) {
    const long size = e.mode == FileMode::Random ? e.recordLength : 1;
    range = {(first - 1) * size, last * size - 1};
  }
  if (locking)
    locks_.lock(e.identity(), number, range);
  else
    locks_.unlock(e.identity(), number, range);
}

void FileTable::checkUnlocked(int number, size_t bytes) {
  Entry &e = entry(number);
  ByteRange range{0, ByteRange::kWholeFile};
  if (!sequential(e.mode)) {
    const long at = std::ftell(e.file);
    range = {at, at + static_cast<long>(bytes) - 1};
  }
  if (bytes)
    locks_.check(e.identity(), number, range);
}

void FileTable::flush(int number) {
  Entry &e = entry(number);
  std::string bytes = e.pending.str();
  if (bytes.empty())
    return;
  e.pending.str(""); // a statement refused by a lock writes nothing, now or later
  checkUnlocked(number, bytes.size());
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), e.file) != bytes.size() ||
      std::fflush(e.file) != 0)
    raise(errorFor(errno ? errno : EIO));
}

std::string FileTable::readLine(int number) {
  Entry &e = entry(number);
  if (e.mode != FileMode::Input)
    raise(54);
  checkUnlocked(number, 1);
  int c = std::fgetc(e.file);
  if (c == EOF)
    raise(62);
  std::string line;
  for (; c != EOF && c != '\r' && c != '\n'; c = std::fgetc(e.file)) {
    if (line.size() >= 65535)
      raise(14);
    line += static_cast<char>(c);
  }
  if (c == '\r' && (c = std::fgetc(e.file)) != '\n' && c != EOF)
    std::ungetc(c, e.file);
  return line;
}

std::string FileTable::readField(int number, bool &quoted) {
  Entry &e = entry(number);
  if (e.mode != FileMode::Input)
    raise(54);
  checkUnlocked(number, 1);
  int c = std::fgetc(e.file);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n')
    c = std::fgetc(e.file);
  if (c == EOF)
    raise(62);
  std::string field;
  auto add = [&](int ch) {
    if (field.size() >= 65535)
      raise(14);
    field += static_cast<char>(ch);
  };
  quoted = c == '"';
  if (quoted) {
    for (c = std::fgetc(e.file); c != EOF && c != '"'; c = std::fgetc(e.file))
      add(c);
    c = std::fgetc(e.file);
    while (c == ' ' || c == '\t')
      c = std::fgetc(e.file);
  } else {
    for (; c != EOF && c != ',' && c != '\r' && c != '\n'; c = std::fgetc(e.file))
      add(c);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
      field.pop_back();
  }
  // The delimiter goes with the field: a comma, or the line's end.
  if (c == '\r' && (c = std::fgetc(e.file)) != '\n' && c != EOF)
    std::ungetc(c, e.file);
  else if (c != EOF && c != ',' && c != '\n')
    std::ungetc(c, e.file);
  return field;
}

std::string FileTable::readChars(int number, long count) {
  Entry &e = entry(number);
  if (e.mode != FileMode::Input && e.mode != FileMode::Binary)
    raise(54);
  if (count < 0 || count > 65535)
    raise(5);
  checkUnlocked(number, static_cast<size_t>(count));
  std::string s(static_cast<size_t>(count), '\0');
  size_t got = std::fread(s.data(), 1, s.size(), e.file);
  if (got < s.size())
    raise(62);
  return s;
}

void FileTable::moveTo(Entry &e, long position) {
  if (position < 0)
    raise(63);
  if (position == 0)
    return;
  long offset = e.mode == FileMode::Random ? (position - 1) * e.recordLength : position - 1;
  if (e.mode == FileMode::Random)
    e.lastRecord = position - 1;
  std::fseek(e.file, offset, SEEK_SET);
}

std::string FileTable::read(int number, long position, size_t bytes) {
  Entry &e = entry(number);
  if (sequential(e.mode))
    raise(54);
  moveTo(e, position);
  checkUnlocked(number, bytes);
  std::string s(bytes, '\0');
  std::fflush(e.file);
  size_t got = std::fread(s.data(), 1, bytes, e.file);
  if (std::ferror(e.file)) {
    std::clearerr(e.file);
    raise(75); // opened for writing only
  }
  e.pastEnd = got < bytes || std::feof(e.file);
  std::clearerr(e.file);
  if (got < bytes)
    std::fseek(e.file, static_cast<long>(bytes - got), SEEK_CUR);
  if (e.mode == FileMode::Random) {
    ++e.lastRecord;
    std::fseek(e.file, e.lastRecord * e.recordLength, SEEK_SET);
  }
  return s;
}

void FileTable::write(int number, long position, const std::string &bytes) {
  Entry &e = entry(number);
  if (sequential(e.mode))
    raise(54);
  if (e.mode == FileMode::Random && static_cast<long>(bytes.size()) > e.recordLength)
    raise(59);
  moveTo(e, position);
  // A Random record is written whole, its unused end as zeros.
  std::string record = bytes;
  if (e.mode == FileMode::Random)
    record.resize(static_cast<size_t>(e.recordLength), '\0');
  checkUnlocked(number, record.size());
  errno = 0;
  if (std::fwrite(record.data(), 1, record.size(), e.file) != record.size() ||
      std::fflush(e.file) != 0)
    raise(errno == EBADF ? 75 : errorFor(errno ? errno : EIO));
  if (e.mode == FileMode::Random) {
    ++e.lastRecord;
    std::fseek(e.file, e.lastRecord * e.recordLength, SEEK_SET);
  }
}

long FileTable::recordLength(int number) const {
  return entry(number).recordLength;
}

FileMode FileTable::mode(int number) const {
  return entry(number).mode;
}

bool FileTable::atEnd(int number) {
  Entry &e = entry(number);
  if (e.mode != FileMode::Input)
    return e.pastEnd || (e.mode != FileMode::Random && e.mode != FileMode::Binary);
  int c = std::fgetc(e.file);
  if (c == EOF) {
    std::clearerr(e.file);
    return true;
  }
  std::ungetc(c, e.file);
  return false;
}

long FileTable::length(int number) {
  Entry &e = entry(number);
  flush(number);
  std::fflush(e.file);
  struct stat st {};
  ::fstat(::fileno(e.file), &st);
  return static_cast<long>(st.st_size);
}

long FileTable::location(int number) {
  Entry &e = entry(number);
  if (e.mode == FileMode::Random)
    return e.lastRecord;
  flush(number);
  long at = std::ftell(e.file);
  return e.mode == FileMode::Binary ? at : at / 128;
}

long FileTable::nextPosition(int number) {
  Entry &e = entry(number);
  flush(number);
  long at = std::ftell(e.file);
  return e.mode == FileMode::Random ? at / e.recordLength + 1 : at + 1;
}

void FileTable::seek(int number, long position) {
  Entry &e = entry(number);
  if (position < 1)
    raise(63);
  flush(number);
  moveTo(e, position);
}

} // namespace basic
