// The statements on names of the drives: Kill, Name ... As, FileCopy, MkDir,
// RmDir, ChDir, ChDrive, SetAttr and SavePicture. exprs hold their operands.
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void notFound(const std::string &path) {
  throw BasicError(53, standardErrorMessage(53), path);
}

// The host's answer to a call on a name, as the host's error.
void hostCall(int result) {
  if (result == 0)
    return;
  switch (errno) {
  case ENOENT: raise(53);
  case EEXIST: raise(58);
  case ENOSPC: raise(61);
  default: raise(75); // a folder not empty, a file the system keeps
  }
}

std::string text(Evaluator &ev, const Stmt &s, size_t i) {
  return ev.evaluate(*s.exprs[i]).toString();
}

DrivePath existing(Evaluator &ev, const std::string &path) {
  DrivePath p = ev.drives().resolve(path);
  if (!p.exists)
    notFound(path);
  return p;
}

void runKill(Evaluator &ev, const Stmt &s) {
  std::string path = text(ev, s, 0), pattern;
  DrivePath folder = ev.drives().resolvePattern(path, pattern);
  std::vector<fs::path> doomed;
  std::error_code ec;
  for (const auto &entry : fs::directory_iterator(folder.host, ec)) {
    std::string name = entry.path().filename().string();
    if (Drives::matches(pattern, name) && entry.is_regular_file(ec))
      doomed.push_back(ev.drives().resolve(folder.inside(name)).host);
  }
  if (doomed.empty())
    notFound(path);
  for (const auto &p : doomed) {
    if (ev.files().isOpen(p))
      raise(55);
    hostCall(::unlink(p.c_str()));
  }
}

void runName(Evaluator &ev, const Stmt &s) {
  std::string fromPath = text(ev, s, 0);
  DrivePath from = ev.drives().resolve(fromPath);
  DrivePath to = ev.drives().resolve(text(ev, s, 1));
  if (!from.exists)
    notFound(fromPath);
  if (to.exists)
    raise(58);
  if (to.folder.substr(0, 2) != from.folder.substr(0, 2))
    raise(74);
  if (ev.files().isOpen(from.host))
    raise(55);
  hostCall(::rename(from.host.c_str(), to.host.c_str()));
}

void runFileCopy(Evaluator &ev, const Stmt &s) {
  std::string fromPath = text(ev, s, 0);
  DrivePath from = existing(ev, fromPath);
  DrivePath to = ev.drives().resolve(text(ev, s, 1));
  std::error_code ec;
  if (!fs::is_regular_file(from.host, ec))
    notFound(fromPath);
  if (ev.files().isOpen(from.host) || ev.files().isOpen(to.host))
    raise(55);
  if (to.exists && !fs::is_regular_file(to.host, ec))
    raise(75);
  fs::copy_file(from.host, to.host, fs::copy_options::overwrite_existing, ec);
  if (ec)
    raise(ec == std::errc::no_space_on_device ? 61 : 75);
}

void runMkDir(Evaluator &ev, const Stmt &s) {
  DrivePath p = ev.drives().resolve(text(ev, s, 0));
  if (p.exists || p.name.empty())
    raise(75);
  hostCall(::mkdir(p.host.c_str(), 0755));
}

void runRmDir(Evaluator &ev, const Stmt &s) {
  DrivePath p = ev.drives().resolve(text(ev, s, 0));
  std::error_code ec;
  if (!p.exists || !fs::is_directory(p.host, ec))
    raise(76);
  if (p.name.empty())
    raise(75); // a drive's root
  hostCall(::rmdir(p.host.c_str()));
}

void runChDir(Evaluator &ev, const Stmt &s) {
  ev.drives().changeDirectory(text(ev, s, 0));
}

void runChDrive(Evaluator &ev, const Stmt &s) {
  ev.drives().changeDrive(text(ev, s, 0));
}

// Read-only (1) is the one attribute this system's files keep; hidden,
// system and archive (2, 4, 32) are accepted.
void runSetAttr(Evaluator &ev, const Stmt &s) {
  std::string path = text(ev, s, 0);
  DrivePath p = existing(ev, path);
  long attributes = ev.evaluate(*s.exprs[1]).toLong();
  if (attributes & ~0x27L)
    raise(5);
  if (ev.files().isOpen(p.host))
    raise(55);
  fs::perms writable = fs::perms::owner_write;
  std::error_code ec;
  fs::permissions(p.host, writable,
                  attributes & 1 ? fs::perm_options::remove : fs::perm_options::add, ec);
  if (ec)
    raise(75);
}

// SavePicture picture, file: the picture written to a file of the drives.
void runSavePicture(Evaluator &ev, const Stmt &s) {
  const Value picture = ev.evaluate(*s.exprs[0]);
  if (!picture.isNumeric())
    raise(13);
  const DrivePath to = ev.drives().resolve(text(ev, s, 1));
  if (to.name.empty() || (to.exists && !fs::is_regular_file(to.host)))
    raise(75);
  if (ev.files().isOpen(to.host))
    raise(55);
  ev.objects().savePicture(picture.pictureHandle(), to.host.string());
}

std::unique_ptr<Stmt> withOperands(StatementParser &p, RunRoutine run, size_t count) {
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = run;
  for (size_t i = 0; i < count; ++i) {
    if (i)
      p.expect(",");
    s->exprs.push_back(p.expression());
  }
  return s;
}

} // namespace

std::unique_ptr<Stmt> parseKill(StatementParser &p) {
  return withOperands(p, runKill, 1);
}
std::unique_ptr<Stmt> parseName(StatementParser &p) {
  auto s = withOperands(p, runName, 1);
  p.expect("As");
  s->exprs.push_back(p.expression());
  return s;
}
std::unique_ptr<Stmt> parseFileCopy(StatementParser &p) {
  return withOperands(p, runFileCopy, 2);
}
std::unique_ptr<Stmt> parseSavePicture(StatementParser &p) {
  return withOperands(p, runSavePicture, 2);
}
std::unique_ptr<Stmt> parseMkDir(StatementParser &p) {
  return withOperands(p, runMkDir, 1);
}
std::unique_ptr<Stmt> parseRmDir(StatementParser &p) {
  return withOperands(p, runRmDir, 1);
}
std::unique_ptr<Stmt> parseChDir(StatementParser &p) {
  return withOperands(p, runChDir, 1);
}
std::unique_ptr<Stmt> parseChDrive(StatementParser &p) {
  return withOperands(p, runChDrive, 1);
}
std::unique_ptr<Stmt> parseSetAttr(StatementParser &p) {
  return withOperands(p, runSetAttr, 2);
}

} // namespace basic
