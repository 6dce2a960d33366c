#include "builtins.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "ast.h"
#include "choice_functions.h"
#include "code_page.h"
#include "currency.h"
#include "date_functions.h"
#include "file_functions.h"
#include "financial_functions.h"
#include "format.h"
#include "ole_functions.h"
#include "send_keys.h"

namespace basic {

namespace {

using Args = std::vector<Value>;
using Fn = Value (*)(const Args &, BuiltinContext &);

std::string lower(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
long count(const Value &v) {
  long n = v.toLong();
  if (n < 0)
    raise(5);
  return n;
}
std::string trimLeft(const std::string &s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? "" : s.substr(i);
}
std::string trimRight(const std::string &s) {
  size_t i = s.find_last_not_of(' ');
  return i == std::string::npos ? "" : s.substr(0, i + 1);
}
// Numbers keep their kind through Int and Abs.
Value sameKind(const Value &like, double v) {
  switch (like.type()) {
  case Type::Integer:
  case Type::Empty: return Value::integer(static_cast<long>(v));
  case Type::Long: return Value::longInt(static_cast<int64_t>(v));
  case Type::Single: return Value::single(v);
  default: return Value::dbl(v);
  }
}
std::string padded(const Value &v) {
  std::string s = formatNumber(v);
  return v.toDouble() < 0 ? s : " " + s;
}

// A text argument read where it lies; any other value as CStr gives it, in spare.
const std::string &textOf(const Value &v, std::string &spare) {
  if (v.isString())
    return v.text();
  spare = v.toString();
  return spare;
}

Value fnLen(const Args &a, BuiltinContext &) {
  std::string spare;
  return Value::longInt(textOf(a[0], spare).size());
}
Value fnLeft(const Args &a, BuiltinContext &) {
  std::string spare;
  const std::string &s = textOf(a[0], spare);
  return Value::string(s.substr(0, std::min<size_t>(count(a[1]), s.size())));
}
Value fnRight(const Args &a, BuiltinContext &) {
  std::string spare;
  const std::string &s = textOf(a[0], spare);
  size_t n = std::min<size_t>(count(a[1]), s.size());
  return Value::string(s.substr(s.size() - n));
}
Value fnMid(const Args &a, BuiltinContext &) {
  std::string spare;
  const std::string &s = textOf(a[0], spare);
  long start = a[1].toLong();
  if (start < 1)
    raise(5);
  size_t length = a.size() > 2 ? static_cast<size_t>(count(a[2])) : s.size();
  if (static_cast<size_t>(start) > s.size())
    return Value::string("");
  return Value::string(s.substr(start - 1, length));
}
Value fnInStr(const Args &a, BuiltinContext &ctx) {
  size_t first = 0;
  const Value *hay = &a[0], *needle = &a[1];
  if (a.size() == 3) {
    long start = a[0].toLong();
    if (start < 1)
      raise(5);
    first = static_cast<size_t>(start - 1);
    hay = &a[1];
    needle = &a[2];
  }
  std::string spareHay, spareNeedle;
  const std::string *h = &textOf(*hay, spareHay), *n = &textOf(*needle, spareNeedle);
  if (ctx.compareText) {
    spareHay = upperCase(*h);
    spareNeedle = upperCase(*n);
    h = &spareHay;
    n = &spareNeedle;
  }
  if (first > h->size())
    return Value::longInt(0);
  size_t at = h->find(*n, first);
  return Value::longInt(at == std::string::npos ? 0 : static_cast<int64_t>(at + 1));
}
Value fnUCase(const Args &a, BuiltinContext &) {
  return Value::string(upperCase(a[0].toString()));
}
Value fnLCase(const Args &a, BuiltinContext &) {
  return Value::string(lower(a[0].toString()));
}
Value fnTrim(const Args &a, BuiltinContext &) {
  return Value::string(trimLeft(trimRight(a[0].toString())));
}
Value fnLTrim(const Args &a, BuiltinContext &) {
  return Value::string(trimLeft(a[0].toString()));
}
Value fnRTrim(const Args &a, BuiltinContext &) {
  return Value::string(trimRight(a[0].toString()));
}
Value fnStr(const Args &a, BuiltinContext &) {
  if (!a[0].isNumeric() && !a[0].isString())
    raise(13);
  Value v = a[0].isString() ? Value::dbl(a[0].toDouble()) : a[0];
  return Value::string(padded(v));
}
Value fnVal(const Args &a, BuiltinContext &) {
  return Value::dbl(parseVal(a[0].toString()));
}
Value fnChr(const Args &a, BuiltinContext &) {
  long c = a[0].toLong();
  if (c < 0 || c > 255)
    raise(5);
  return Value::string(std::string(1, static_cast<char>(c)));
}
Value fnAsc(const Args &a, BuiltinContext &) {
  std::string spare;
  const std::string &s = textOf(a[0], spare);
  if (s.empty())
    raise(5);
  return Value::integer(static_cast<unsigned char>(s[0]));
}
Value fnString(const Args &a, BuiltinContext &) {
  long n = count(a[0]);
  char c;
  if (a[1].isString()) {
    if (a[1].text().empty())
      raise(5);
    c = a[1].text()[0];
  } else {
    long code = a[1].toLong();
    if (code < 0 || code > 255)
      raise(5);
    c = static_cast<char>(code);
  }
  if (static_cast<size_t>(n) > kMaxStringLength)
    raise(14);
  return Value::string(std::string(n, c));
}
Value fnSpace(const Args &a, BuiltinContext &) {
  long n = count(a[0]);
  if (static_cast<size_t>(n) > kMaxStringLength)
    raise(14);
  return Value::string(std::string(n, ' '));
}
// Hex$ and Oct$: an Integer's 16 bits, else a Long's 32.
Value inBase(const Value &n, const char *format) {
  char buf[24];
  long v = n.toLong();
  bool small = n.type() == Type::Integer || (v >= -32768 && v <= 32767 && n.type() != Type::Long);
  if (small)
    std::snprintf(buf, sizeof buf, format, static_cast<unsigned>(static_cast<uint16_t>(v)));
  else
    std::snprintf(buf, sizeof buf, format, static_cast<unsigned>(static_cast<uint32_t>(v)));
  return Value::string(buf);
}
Value fnHex(const Args &a, BuiltinContext &) {
  return inBase(a[0], "%X");
}
Value fnOct(const Args &a, BuiltinContext &) {
  return inBase(a[0], "%o");
}
// StrComp(a, b[, 1]): -1, 0 or 1; 1 (or, without it, Option Compare Text)
// compares without regard to case.
Value fnStrComp(const Args &a, BuiltinContext &ctx) {
  bool text = a.size() > 2 ? a[2].toLong() == 1 : ctx.compareText;
  std::string x = a[0].toString(), y = a[1].toString();
  int c = text ? strcasecmp(x.c_str(), y.c_str()) : x.compare(y);
  return Value::integer(c < 0 ? -1 : c > 0);
}
Value fnIsEmpty(const Args &a, BuiltinContext &) {
  return Value::boolean(a[0].isEmpty());
}
Value fnIsNull(const Args &a, BuiltinContext &) {
  return Value::boolean(a[0].isNull());
}
Value fnVarType(const Args &a, BuiltinContext &) {
  return Value::integer(a[0].varType());
}
Value fnCCur(const Args &a, BuiltinContext &) {
  return a[0].convertTo(Type::Currency);
}
Value fnCInt(const Args &a, BuiltinContext &) {
  return Value::integer(a[0].toInteger());
}
Value fnCLng(const Args &a, BuiltinContext &) {
  return Value::longInt(a[0].toLong());
}
Value fnCSng(const Args &a, BuiltinContext &) {
  return Value::single(a[0].toDouble());
}
Value fnCDbl(const Args &a, BuiltinContext &) {
  return Value::dbl(a[0].toDouble());
}
Value fnCStr(const Args &a, BuiltinContext &) {
  return Value::string(a[0].toString());
}
Value fnInt(const Args &a, BuiltinContext &) {
  Value v = a[0].isString() ? Value::dbl(a[0].toDouble()) : a[0];
  if (v.type() == Type::Currency)
    return Value::currencyUnits(currencyFloor(v.currencyUnits()));
  return sameKind(v, std::floor(v.toDouble()));
}
Value fnFix(const Args &a, BuiltinContext &) {
  Value v = a[0].isString() ? Value::dbl(a[0].toDouble()) : a[0];
  if (v.type() == Type::Currency)
    return Value::currencyUnits(currencyTruncated(v.currencyUnits()));
  return sameKind(v, std::trunc(v.toDouble()));
}
Value fnAbs(const Args &a, BuiltinContext &) {
  Value v = a[0].isString() ? Value::dbl(a[0].toDouble()) : a[0];
  if (v.type() == Type::Currency)
    return Value::currencyUnits(currencyMagnitude(v.currencyUnits()));
  return sameKind(v, std::fabs(v.toDouble()));
}
Value fnSgn(const Args &a, BuiltinContext &) {
  double d = a[0].toDouble();
  return Value::integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}
long component(const Value &v) {
  return std::clamp<long>(v.toLong(), 0, 255);
}
Value fnRGB(const Args &a, BuiltinContext &) {
  return Value::longInt(component(a[0]) + component(a[1]) * 256 + component(a[2]) * 65536);
}
// Point(x, y): the colour of the form at a point of its scale, -1 outside.
Value fnPoint(const Args &a, BuiltinContext &ctx) {
  GraphicsCall call;
  call.method = "Point";
  call.first = GraphicsCall::Point{a[0].toDouble(), a[1].toDouble(), false};
  return ctx.objects.graphics("", call);
}
// TextWidth(text), TextHeight(text): on the form whose code runs (else the
// one in front), in its scale.
Value fnTextWidth(const Args &a, BuiltinContext &ctx) {
  return ctx.objects.textExtent(ctx.form, false, a[0].toString());
}
Value fnTextHeight(const Args &a, BuiltinContext &ctx) {
  return ctx.objects.textExtent(ctx.form, true, a[0].toString());
}
Value fnQBColor(const Args &a, BuiltinContext &) {
  static const int32_t colours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  long n = a[0].toLong();
  if (n < 0 || n > 15)
    raise(5);
  return Value::longInt(colours[n]);
}
// LoadPicture(path): a DOS path on the program's drives; none, the empty picture.
Value fnLoadPicture(const Args &a, BuiltinContext &ctx) {
  const std::string path = a.empty() ? "" : a[0].toString();
  if (path.empty() || ctx.drives.empty())
    return ctx.objects.loadPicture(path);
  try {
    // The form's text is Windows-1252; the names of files on this system are UTF-8.
    const DrivePath file = ctx.drives.resolve(utf8FromWindows1252(path));
    if (!file.exists)
      throw BasicError{53, standardErrorMessage(53), path};
    return ctx.objects.loadPicture(file.host.string());
  } catch (BasicError &e) {
    e.subject = path;
    throw;
  }
}
Value fnErr(const Args &, BuiltinContext &ctx) {
  return Value::integer(ctx.errNumber);
}
Value fnError(const Args &a, BuiltinContext &ctx) {
  if (a.empty())
    return Value::string(ctx.errMessage);
  long n = a[0].toLong();
  if (n < 0 || n > 65535)
    raise(5);
  return Value::string(n == 0 ? "" : ctx.messageFor(ctx.objects, static_cast<int>(n)));
}
Value fnErl(const Args &, BuiltinContext &ctx) {
  return Value::longInt(ctx.errLine);
}
Value fnCommand(const Args &, BuiltinContext &ctx) {
  return Value::string(ctx.commandText);
}
// A program runs no other program here: as if the file were not there. The
// window style is checked first, as the host checks its arguments.
Value fnShell(const Args &a, BuiltinContext &) {
  if (a.size() > 1 && (a[1].toInteger() < 1 || a[1].toInteger() > 9))
    raise(5);
  raise(53);
}
// AppActivate title: error 5 when no window shows that title.
Value fnAppActivate(const Args &a, BuiltinContext &ctx) {
  if (!ctx.objects.activateWindow(a[0].toString()))
    raise(5);
  return Value();
}
// Environ$: the program's environment is the one the era's Windows gave,
// the same on every machine, and none of this system's own variables.
Value fnEnviron(const Args &a, BuiltinContext &) {
  static const char *const kEnvironment[] = {"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\WINDOWS;C:\\DOS",
                                             "PROMPT=$P$G", "TEMP=C:\\WINDOWS\\TEMP",
                                             "windir=C:\\WINDOWS"};
  if (!a[0].isString()) {
    long n = a[0].toLong();
    if (n < 1 || n > 255)
      raise(5);
    return Value::string(static_cast<size_t>(n) <= std::size(kEnvironment) ? kEnvironment[n - 1]
                                                                           : "");
  }
  std::string name = upperCase(a[0].text());
  if (name.empty())
    raise(5);
  for (const char *entry : kEnvironment) {
    std::string e = entry;
    if (upperCase(e.substr(0, e.find('='))) == name)
      return Value::string(e.substr(e.find('=') + 1));
  }
  return Value::string("");
}
// SendKeys text[, wait]: the keys go to the focused control, processed
// before the program goes on when wait is True, else when it next yields.
Value fnSendKeys(const Args &a, BuiltinContext &ctx) {
  ctx.objects.sendKeys(parseSendKeys(a[0].toString()), a.size() > 1 && a[1].toBool());
  return Value();
}
// MsgBox message[, buttons[, title]]: the message printed, as the box shows
// it, then the box itself, which answers the button chosen.
Value fnMsgBox(const Args &a, BuiltinContext &ctx) {
  const long buttons = a.size() > 1 ? a[1].toLong() : 0;
  std::optional<std::string> title;
  if (a.size() > 2)
    title = a[2].toString();
  const std::string text = a[0].toString();
  ctx.printer.text(text);
  ctx.printer.endLine();
  return Value::integer(ctx.objects.messageBox(text, buttons, title));
}
// InputBox$(prompt[, title[, default[, xpos, ypos]]]): the host's dialog
// asking for a line; its text on OK, "" on Cancel. The place is in twips of
// the screen, both or neither (449 for one alone), each within Integer's
// range (6).
Value fnInputBox(const Args &a, BuiltinContext &ctx) {
  std::optional<std::pair<int, int>> place;
  if (a.size() == 4)
    raise(449);
  if (a.size() == 5) {
    const double x = a[3].toDouble(), y = a[4].toDouble();
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767)
      raise(6);
    place = std::make_pair(static_cast<int>(x), static_cast<int>(y));
  }
  std::optional<std::string> title;
  if (a.size() > 1)
    title = a[1].toString();
  return checkedString(
      ctx.objects.inputBox(a[0].toString(), title, a.size() > 2 ? a[2].toString() : "", place));
}
Value fnDoEvents(const Args &, BuiltinContext &ctx) {
  ctx.objects.doEvents();
  return Value::integer(0);
}
Value fnBeep(const Args &, BuiltinContext &) {
  return Value(); // no speaker here
}

// ---------------------------------------------------------------- numbers
Value fnSqr(const Args &a, BuiltinContext &) {
  double d = a[0].toDouble();
  if (d < 0)
    raise(5);
  return Value::dbl(std::sqrt(d));
}
Value fnExp(const Args &a, BuiltinContext &) {
  return Value::dbl(std::exp(a[0].toDouble())); // an infinite result is 6
}
Value fnLog(const Args &a, BuiltinContext &) {
  double d = a[0].toDouble();
  if (d <= 0)
    raise(5);
  return Value::dbl(std::log(d));
}
Value fnAtn(const Args &a, BuiltinContext &) {
  return Value::dbl(std::atan(a[0].toDouble()));
}
Value fnCos(const Args &a, BuiltinContext &) {
  return Value::dbl(std::cos(a[0].toDouble()));
}
Value fnSin(const Args &a, BuiltinContext &) {
  return Value::dbl(std::sin(a[0].toDouble()));
}
Value fnTan(const Args &a, BuiltinContext &) {
  return Value::dbl(std::tan(a[0].toDouble()));
}
Value fnIsNumeric(const Args &a, BuiltinContext &) {
  double d = 0;
  bool numeric = a[0].isString() ? parseNumeric(a[0].text(), d)
                                 : a[0].isNumeric() && a[0].type() != Type::Date;
  return Value::boolean(numeric);
}

// Rnd: the host's 24-bit generator. A negative argument seeds it from the
// number's bits (the same number, the same sequence), 0 repeats the last.
Value fnRnd(const Args &a, BuiltinContext &ctx) {
  uint32_t &seed = ctx.random.seed;
  float x = a.empty() ? 1.0f : static_cast<float>(a[0].toDouble());
  if (x < 0) {
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    seed = (bits + (bits >> 24)) & 0xFFFFFF;
  }
  if (x != 0)
    seed = (seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFF;
  return Value::single(static_cast<float>(seed) / 16777216.0f);
}
// Randomize [n]: mixes n (or the time of day) into the seed's middle bits.
Value fnRandomize(const Args &a, BuiltinContext &ctx) {
  double n = a.empty() ? ctx.clock.timer() : a[0].toDouble();
  uint64_t bits = 0;
  std::memcpy(&bits, &n, sizeof bits);
  uint32_t high = static_cast<uint32_t>(bits >> 32);
  uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
  ctx.random.seed = (ctx.random.seed & 0xFF0000FFu) | (mixed & 0xFFFF00u);
  return Value();
}

Value fnFormat(const Args &a, BuiltinContext &) {
  return checkedString(formatValue(a[0], a.size() > 1 ? a[1].toString() : ""));
}

struct Builtin {
  const char *name; // canonical: upper case, no suffix
  size_t minArgs, maxArgs;
  Fn fn;
  // Given Null, the function gives Null; its $ form (Left$) then raises 94.
  bool nullGivesNull = false;
  int arrayArgument = -1; // the argument that names an array, given as its elements
};

constexpr Builtin kBuiltins[] = {
    {"LEN", 1, 1, fnLen, true},
    {"LEFT", 2, 2, fnLeft, true},
    {"RIGHT", 2, 2, fnRight, true},
    {"MID", 2, 3, fnMid, true},
    {"INSTR", 2, 3, fnInStr, true},
    {"UCASE", 1, 1, fnUCase, true},
    {"LCASE", 1, 1, fnLCase, true},
    {"TRIM", 1, 1, fnTrim, true},
    {"LTRIM", 1, 1, fnLTrim, true},
    {"RTRIM", 1, 1, fnRTrim, true},
    {"STR", 1, 1, fnStr, true},
    {"VAL", 1, 1, fnVal},
    {"CHR", 1, 1, fnChr},
    {"ASC", 1, 1, fnAsc},
    {"STRING", 2, 2, fnString},
    {"SPACE", 1, 1, fnSpace},
    {"HEX", 1, 1, fnHex, true},
    {"OCT", 1, 1, fnOct, true},
    {"STRCOMP", 2, 3, fnStrComp, true},
    {"ISEMPTY", 1, 1, fnIsEmpty},
    {"ISNULL", 1, 1, fnIsNull},
    {"VARTYPE", 1, 1, fnVarType},
    {"CCUR", 1, 1, fnCCur},
    {"CINT", 1, 1, fnCInt},
    {"CLNG", 1, 1, fnCLng},
    {"CSNG", 1, 1, fnCSng},
    {"CDBL", 1, 1, fnCDbl},
    {"CSTR", 1, 1, fnCStr},
    {"INT", 1, 1, fnInt, true},
    {"FIX", 1, 1, fnFix, true},
    {"ABS", 1, 1, fnAbs, true},
    {"SGN", 1, 1, fnSgn, true},
    {"RGB", 3, 3, fnRGB},
    {"QBCOLOR", 1, 1, fnQBColor},
    {"POINT", 2, 2, fnPoint},
    {"TEXTHEIGHT", 1, 1, fnTextHeight},
    {"TEXTWIDTH", 1, 1, fnTextWidth},
    {"LOADPICTURE", 0, 1, fnLoadPicture},
    {"ERR", 0, 0, fnErr},
    {"ERL", 0, 0, fnErl},
    {"COMMAND", 0, 0, fnCommand},
    {"SHELL", 1, 2, fnShell},
    {"ENVIRON", 1, 1, fnEnviron},
    {"SENDKEYS", 1, 2, fnSendKeys},
    {"APPACTIVATE", 1, 1, fnAppActivate},
    {"ERROR", 0, 1, fnError},
    {"MSGBOX", 1, 3, fnMsgBox},
    {"INPUTBOX", 1, 5, fnInputBox},
    {"DOEVENTS", 0, 0, fnDoEvents},
    {"BEEP", 0, 0, fnBeep},
    {"SQR", 1, 1, fnSqr},
    {"EXP", 1, 1, fnExp},
    {"LOG", 1, 1, fnLog},
    {"ATN", 1, 1, fnAtn},
    {"COS", 1, 1, fnCos},
    {"SIN", 1, 1, fnSin},
    {"TAN", 1, 1, fnTan},
    {"ISNUMERIC", 1, 1, fnIsNumeric},
    {"RND", 0, 1, fnRnd},
    {"RANDOMIZE", 0, 1, fnRandomize},
    {"NOW", 0, 0, fnNow},
    {"TIMER", 0, 0, fnTimer},
    {"DAY", 1, 1, fnDatePart<&CivilTime::day>},
    {"MONTH", 1, 1, fnDatePart<&CivilTime::month>},
    {"YEAR", 1, 1, fnDatePart<&CivilTime::year>},
    {"WEEKDAY", 1, 1, fnDatePart<&CivilTime::weekday>},
    {"HOUR", 1, 1, fnDatePart<&CivilTime::hour>},
    {"MINUTE", 1, 1, fnDatePart<&CivilTime::minute>},
    {"SECOND", 1, 1, fnDatePart<&CivilTime::second>},
    {"DATESERIAL", 3, 3, fnDateSerial},
    {"TIMESERIAL", 3, 3, fnTimeSerial},
    {"DATEVALUE", 1, 1, fnDateValue},
    {"TIMEVALUE", 1, 1, fnTimeValue},
    {"CVDATE", 1, 1, fnCVDate},
    {"ISDATE", 1, 1, fnIsDate},
    {"FORMAT", 1, 2, fnFormat},
    {"EOF", 1, 1, fnEOF},
    {"LOF", 1, 1, fnLOF},
    {"LOC", 1, 1, fnLoc},
    {"SEEK", 1, 1, fnSeek},
    {"INPUT", 2, 2, fnInput},
    {"FREEFILE", 0, 0, fnFreeFile},
    {"FILEATTR", 2, 2, fnFileAttr},
    {"CURDIR", 0, 1, fnCurDir},
    {"DIR", 0, 2, fnDir},
    {"FILELEN", 1, 1, fnFileLen},
    {"FILEDATETIME", 1, 1, fnFileDateTime},
    {"GETATTR", 1, 1, fnGetAttr},
    {"IIF", 3, 3, fnIIf},
    {"CHOOSE", 2, 255, fnChoose},
    {"SWITCH", 2, 255, fnSwitch},
    {"PARTITION", 4, 4, fnPartition},
    {"CVAR", 1, 1, fnCVar},
    {"CREATEOBJECT", 1, 1, fnCreateObject},
    {"GETOBJECT", 0, 2, fnGetObject},
    {"FV", 3, 5, fnFV},
    {"PV", 3, 5, fnPV},
    {"PMT", 3, 5, fnPmt},
    {"IPMT", 4, 6, fnIPmt},
    {"PPMT", 4, 6, fnPPmt},
    {"NPER", 3, 5, fnNPer},
    {"RATE", 3, 6, fnRate},
    {"DDB", 4, 5, fnDDB},
    {"SLN", 3, 3, fnSLN},
    {"SYD", 4, 4, fnSYD},
    {"NPV", 2, 2, fnNPV, false, 1},
    {"IRR", 1, 2, fnIRR, false, 0},
    {"MIRR", 3, 3, fnMIRR, false, 0},
    {"LBOUND", 1, 2, nullptr},
    {"UBOUND", 1, 2, nullptr},
};

// Date and Time give a date, Date$ and Time$ its text.
const Builtin kDateBuiltins[] = {
    {"DATE", 0, 0, fnDate},
    {"TIME", 0, 0, fnTime},
};
const Builtin kDateTextBuiltins[] = {
    {"DATE", 0, 0, fnDateText},
    {"TIME", 0, 0, fnTimeText},
};

constexpr int kTableSize = static_cast<int>(std::size(kBuiltins));
constexpr int kDateSize = static_cast<int>(std::size(kDateBuiltins));

const Builtin *builtinAt(int code) {
  if (code < 0)
    return nullptr;
  if (code < kTableSize)
    return &kBuiltins[code];
  if (code < kTableSize + kDateSize)
    return &kDateBuiltins[code - kTableSize];
  return &kDateTextBuiltins[code - kTableSize - kDateSize];
}

} // namespace

int builtinCode(const std::string &name) {
  std::string key = canonicalName(name);
  for (int i = 0; i < kTableSize; ++i)
    if (key == kBuiltins[i].name)
      return i;
  bool text = !name.empty() && name.back() == '$';
  for (int i = 0; i < kDateSize; ++i)
    if (key == kDateBuiltins[i].name)
      return kTableSize + i + (text ? kDateSize : 0);
  return kNoBuiltin;
}

bool isBuiltin(const std::string &name, size_t *minArgs, size_t *maxArgs) {
  const Builtin *b = builtinAt(builtinCode(name));
  if (b && minArgs)
    *minArgs = b->minArgs;
  if (b && maxArgs)
    *maxArgs = b->maxArgs;
  return b != nullptr;
}

int arrayArgumentOf(int code) {
  const Builtin *b = builtinAt(code);
  return b ? b->arrayArgument : -1;
}

bool isArrayBound(int code) {
  const Builtin *b = builtinAt(code);
  return b && !b->fn;
}

Value callBuiltin(int code, const std::string &name, const std::vector<Value> &args,
                  BuiltinContext &ctx) {
  const Builtin *b = builtinAt(code);
  if (!b || !b->fn)
    raise(35);
  if (b->nullGivesNull &&
      std::any_of(args.begin(), args.end(), [](const Value &a) { return a.isNull(); })) {
    if (!name.empty() && name.back() == '$')
      raise(94);
    return Value::null();
  }
  Value v = b->fn(args, ctx);
  if (v.isString() && v.text().size() > kMaxStringLength)
    raise(14);
  return v;
}

std::string upperCase(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

Value checkedString(std::string s) {
  if (s.size() > kMaxStringLength)
    raise(14);
  return Value::string(std::move(s));
}

} // namespace basic
