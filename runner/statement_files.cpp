// The statements on open files: Open, Close, Reset, Print #, Write #,
// Input #, Line Input #, Get, Put and Seek. Each parse routine gives a Run
// statement whose exprs hold the file number first, then its operands.
#include "currency.h"
#include "evaluator.h"
#include "record_bytes.h"
#include "statements.h"

namespace basic {

int fileNumber(Evaluator &ev, const Expr &e) {
  long n = ev.evaluate(e).toLong();
  if (n < 1 || n > FileTable::kMaxFiles)
    raise(52);
  return static_cast<int>(n);
}

ExprPtr fileNumberOperand(StatementParser &p) {
  p.accept("#");
  return p.expression();
}

namespace {

const char *const kOpenModes[] = {"Input", "Output", "Random", "Append", "Binary"};
const FileMode kModes[] = {FileMode::Input, FileMode::Output, FileMode::Random, FileMode::Append,
                           FileMode::Binary};

std::unique_ptr<Stmt> runStatement(StatementParser &p, RunRoutine run) {
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = run;
  return s;
}

// Write #: text in quotes, numbers bare, dates between #, a comma between.
std::string written(const Value &v) {
  switch (v.type()) {
  case Type::Empty: return "";
  case Type::String: return "\"" + v.text() + "\"";
  case Type::Date: return "#" + v.toString() + "#";
  case Type::Object:
  case Type::Picture: raise(13);
  default: return formatNumber(v);
  }
}

// What Input # gives a variable of type t from a field.
Value fieldValue(const std::string &field, bool quoted, Type t) {
  if (t == Type::String || (t == Type::Variant && quoted))
    return Value::string(field);
  if (int64_t units = 0; t == Type::Currency && parseCurrency(field, units))
    return Value::currencyUnits(units); // every digit, not the double's
  if (t != Type::Variant)
    return Value::dbl(parseVal(field)).convertTo(t);
  double number = 0;
  if (!parseNumeric(field, number))
    return Value::string(field);
  if (number == static_cast<long>(number) && number >= -32768 && number <= 32767)
    return Value::integer(static_cast<long>(number));
  return Value::dbl(number);
}

// ------------------------------------------------------------ run routines
void runOpen(Evaluator &ev, const Stmt &s) {
  long length = s.exprs.size() > 2 ? ev.evaluate(*s.exprs[2]).toLong() : 0;
  std::string path = ev.evaluate(*s.exprs[0]).toString();
  ev.files().open(path, static_cast<FileMode>(s.fileMode), static_cast<FileAccess>(s.fileAccess),
                  fileNumber(ev, *s.exprs[1]), length);
}

void runClose(Evaluator &ev, const Stmt &s) {
  if (s.exprs.empty())
    ev.files().closeAll();
  for (const auto &e : s.exprs)
    ev.files().close(fileNumber(ev, *e));
}

void runWrite(Evaluator &ev, const Stmt &s) {
  int number = fileNumber(ev, *s.exprs[0]);
  Printer &printer = ev.files().printer(number);
  for (size_t i = 1; i < s.exprs.size(); ++i)
    printer.text((i > 1 ? "," : "") + written(ev.evaluate(*s.exprs[i])));
  printer.endLine();
  ev.files().flush(number);
}

void runLineInput(Evaluator &ev, const Stmt &s) {
  int number = fileNumber(ev, *s.exprs[0]);
  Value *place = nullptr;
  Slot &slot = ev.variable(*s.exprs[1], place);
  ev.assign(slot, *place, Value::string(ev.files().readLine(number)));
}

void runInput(Evaluator &ev, const Stmt &s) {
  int number = fileNumber(ev, *s.exprs[0]);
  for (size_t i = 1; i < s.exprs.size(); ++i) {
    Value *place = nullptr;
    Slot &slot = ev.variable(*s.exprs[i], place);
    bool quoted = false;
    std::string field = ev.files().readField(number, quoted);
    ev.assign(slot, *place, fieldValue(field, quoted, slot.type));
  }
}

// Get and Put: exprs are the file, the position (null: the next) and the variable.
long recordPosition(Evaluator &ev, const Stmt &s) {
  if (!s.exprs[1])
    return 0;
  long position = ev.evaluate(*s.exprs[1]).toLong();
  if (position < 1)
    raise(63);
  return position;
}

// What Get reads into a variable: a record field by field, any other value by its type.
Value readValue(const Slot &slot, const Value &current, bool random,
                const std::function<std::string(size_t)> &take) {
  if (current.type() == Type::Record)
    return recordFromFile(current, take);
  return valueFromRecord(slot.type, random, slot.fixedLength, current, take);
}

void runPut(Evaluator &ev, const Stmt &s) {
  int number = fileNumber(ev, *s.exprs[0]);
  long position = recordPosition(ev, s);
  Value *place = nullptr;
  Slot &slot = ev.variable(*s.exprs[2], place);
  bool random = ev.files().mode(number) == FileMode::Random;
  ev.files().write(number, position,
                   place->type() == Type::Record
                       ? recordFileBytes(*place)
                       : recordBytes(*place, slot.type, random, slot.fixedLength));
}

void runGet(Evaluator &ev, const Stmt &s) {
  FileTable &files = ev.files();
  int number = fileNumber(ev, *s.exprs[0]);
  long position = recordPosition(ev, s);
  Value *place = nullptr;
  Slot &slot = ev.variable(*s.exprs[2], place);
  if (files.mode(number) != FileMode::Random) {
    bool first = true;
    auto take = [&](size_t n) {
      std::string bytes = files.read(number, first ? position : 0, n);
      first = false;
      return bytes;
    };
    ev.assign(slot, *place, readValue(slot, *place, false, take));
    return;
  }
  std::string record = files.read(number, position, files.recordLength(number));
  size_t at = 0;
  auto take = [&](size_t n) {
    if (at + n > record.size())
      raise(59); // a value longer than the file's records
    std::string bytes = record.substr(at, n);
    at += n;
    return bytes;
  };
  ev.assign(slot, *place, readValue(slot, *place, true, take));
}

void runSeek(Evaluator &ev, const Stmt &s) {
  ev.files().seek(fileNumber(ev, *s.exprs[0]), ev.evaluate(*s.exprs[1]).toLong());
}

void runReset(Evaluator &ev, const Stmt &) {
  ev.files().closeAll();
}

} // namespace

void runPrintToFile(Evaluator &ev, const Stmt &s) {
  int number = fileNumber(ev, *s.target);
  ev.printItems(s, ev.files().printer(number));
  ev.files().flush(number);
}

// ------------------------------------------------------------ parse routines
// Open PATH For MODE [Access ...] [Shared | Lock ...] As [#]N [Len = L]
std::unique_ptr<Stmt> parseOpen(StatementParser &p) {
  auto s = runStatement(p, runOpen);
  s->exprs.push_back(p.expression());
  p.expect("For");
  for (size_t i = 0; i < std::size(kOpenModes) && !s->fileMode; ++i)
    if (p.accept(kOpenModes[i]))
      s->fileMode = static_cast<int>(kModes[i]);
  if (!s->fileMode)
    p.fail(s->line,
           "expected Input, Output, Append, Random or Binary but found " + p.describe(p.peek()));
  if (p.accept("Access")) {
    if (p.accept("Read"))
      s->fileAccess =
          static_cast<int>(p.accept("Write") ? FileAccess::ReadWrite : FileAccess::Read);
    else if (p.accept("Write"))
      s->fileAccess = static_cast<int>(FileAccess::Write);
    else
      p.fail(s->line, "expected Read or Write after Access");
  }
  // What others may share is accepted: one program shares with no one.
  if (p.accept("Shared") || p.accept("Lock")) {
    p.accept("Read");
    p.accept("Write");
  }
  p.expect("As");
  s->exprs.push_back(fileNumberOperand(p));
  if (p.accept("Len")) {
    p.expect("=");
    s->exprs.push_back(p.expression());
  }
  return s;
}

std::unique_ptr<Stmt> parseClose(StatementParser &p) {
  auto s = runStatement(p, runClose);
  while (!p.atSeparator()) {
    s->exprs.push_back(fileNumberOperand(p));
    if (!p.accept(","))
      break;
  }
  return s;
}

std::unique_ptr<Stmt> parseReset(StatementParser &p) {
  return runStatement(p, runReset);
}

std::unique_ptr<Stmt> parseWrite(StatementParser &p) {
  auto s = runStatement(p, runWrite);
  p.expect("#");
  s->exprs.push_back(p.expression());
  while ((p.accept(",") || p.accept(";")) && !p.atSeparator())
    s->exprs.push_back(p.expression());
  return s;
}

std::unique_ptr<Stmt> parseInput(StatementParser &p) {
  auto s = runStatement(p, runInput);
  if (!p.accept("#"))
    p.fail(s->line, "Input without # is not supported here");
  s->exprs.push_back(p.expression());
  while (p.accept(","))
    s->exprs.push_back(p.postfix());
  if (s->exprs.size() < 2)
    p.fail(s->line, "expected a variable after Input #");
  return s;
}

std::unique_ptr<Stmt> parseLineInput(StatementParser &p) {
  if (!p.peek(1).is("Input"))
    return parseGraphics(p); // the Line method
  auto s = runStatement(p, runLineInput);
  p.expect("Input");
  p.expect("#");
  s->exprs.push_back(p.expression());
  p.expect(",");
  s->exprs.push_back(p.postfix());
  return s;
}

std::unique_ptr<Stmt> parseGetOrPut(StatementParser &p) {
  auto s = runStatement(p, p.peek().is("Get") ? runGet : runPut);
  s->exprs.push_back(fileNumberOperand(p));
  p.expect(",");
  s->exprs.push_back(p.peek().is(",") ? nullptr : p.expression());
  p.expect(",");
  s->exprs.push_back(p.postfix());
  return s;
}

std::unique_ptr<Stmt> parseSeek(StatementParser &p) {
  auto s = runStatement(p, runSeek);
  s->exprs.push_back(fileNumberOperand(p));
  p.expect(",");
  s->exprs.push_back(p.expression());
  return s;
}

} // namespace basic
