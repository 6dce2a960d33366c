#include "file_functions.h"

#include <algorithm>
#include <ctime>
#include <strings.h>
#include <sys/stat.h>

#include "dates.h"

namespace basic {

namespace fs = std::filesystem;

namespace {

constexpr long kHidden = 2, kSystem = 4, kVolume = 8, kFolder = 16;

int number(const Value &v) {
  long n = v.toLong();
  if (n < 1 || n > FileTable::kMaxFiles)
    raise(52);
  return static_cast<int>(n);
}

DrivePath existing(const BuiltinContext &ctx, const Value &path) {
  DrivePath p = ctx.drives.resolve(path.toString());
  if (!p.exists)
    throw BasicError(53, standardErrorMessage(53), path.toString());
  return p;
}

Value nextMatch(BuiltinContext &ctx) {
  if (ctx.search.names.empty())
    return Value::string("");
  std::string name = ctx.search.names.front();
  ctx.search.names.erase(ctx.search.names.begin());
  return Value::string(name);
}

} // namespace

Value fnEOF(const FileArgs &a, BuiltinContext &ctx) {
  return Value::boolean(ctx.files.atEnd(number(a[0])));
}
Value fnLOF(const FileArgs &a, BuiltinContext &ctx) {
  return Value::longInt(ctx.files.length(number(a[0])));
}
Value fnLoc(const FileArgs &a, BuiltinContext &ctx) {
  return Value::longInt(ctx.files.location(number(a[0])));
}
Value fnSeek(const FileArgs &a, BuiltinContext &ctx) {
  return Value::longInt(ctx.files.nextPosition(number(a[0])));
}
Value fnInput(const FileArgs &a, BuiltinContext &ctx) {
  return Value::string(ctx.files.readChars(number(a[1]), a[0].toLong()));
}
Value fnFreeFile(const FileArgs &, BuiltinContext &ctx) {
  return Value::integer(ctx.files.freeFile());
}

Value fnFileAttr(const FileArgs &a, BuiltinContext &ctx) {
  int n = number(a[0]);
  FileMode mode = ctx.files.mode(n);
  switch (a[1].toInteger()) {
  case 1: return Value::integer(static_cast<int>(mode));
  case 2: return Value::integer(n + 4);
  default: raise(5);
  }
}

Value fnCurDir(const FileArgs &a, BuiltinContext &ctx) {
  std::string drive = a.empty() ? "" : a[0].toString();
  return Value::string(ctx.drives.currentDirectory(drive.empty() ? 0 : drive[0]));
}

Value fnDir(const FileArgs &a, BuiltinContext &ctx) {
  if (a.empty()) {
    if (!ctx.search.started)
      raise(5);
    return nextMatch(ctx);
  }
  long wanted = a.size() > 1 ? a[1].toLong() : 0;
  ctx.search.names.clear();
  ctx.search.started = true;
  std::string pattern;
  DrivePath folder;
  try {
    folder = ctx.drives.resolvePattern(a[0].toString(), pattern);
  } catch (const BasicError &e) {
    if (e.number != 76)
      throw;
    return Value::string(""); // a folder that is not there holds nothing
  }
  if (wanted & kVolume)
    return Value::string(""); // the drives have no labels
  std::error_code ec;
  std::vector<std::string> names;
  if (wanted & kFolder && !folder.name.empty())
    names = {".", ".."};
  for (const auto &entry : fs::directory_iterator(folder.host, ec)) {
    std::string name = entry.path().filename().string();
    if (!Drives::matches(pattern, name) || !ctx.drives.reachable(folder.inside(name)))
      continue;
    long attributes = Drives::attributes(entry.path(), name);
    if (!((attributes & (kHidden | kSystem | kFolder)) & ~wanted))
      names.push_back(name);
  }
  std::sort(names.begin() + (names.size() && names[0] == "." ? 2 : 0), names.end(),
            [](const std::string &x, const std::string &y) {
              return strcasecmp(x.c_str(), y.c_str()) < 0;
            });
  ctx.search.names = names;
  return nextMatch(ctx);
}

Value fnFileLen(const FileArgs &a, BuiltinContext &ctx) {
  DrivePath p = existing(ctx, a[0]);
  std::error_code ec;
  if (fs::is_directory(p.host, ec))
    throw BasicError(53, standardErrorMessage(53), a[0].toString());
  return Value::longInt(static_cast<int64_t>(fs::file_size(p.host, ec)));
}

Value fnFileDateTime(const FileArgs &a, BuiltinContext &ctx) {
  DrivePath p = existing(ctx, a[0]);
  struct stat st {};
  if (::stat(p.host.c_str(), &st) != 0)
    raise(53);
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  return Value::date(serialFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                     local.tm_hour, local.tm_min, local.tm_sec));
}

Value fnGetAttr(const FileArgs &a, BuiltinContext &ctx) {
  DrivePath p = existing(ctx, a[0]);
  return Value::integer(Drives::attributes(p.host, p.name));
}

} // namespace basic
