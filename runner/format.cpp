#include "format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <vector>

#include "dates.h"

namespace basic {

namespace {

const char *const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char *const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

struct Named {
  const char *name;
  const char *format;
};
const Named kNamedNumbers[] = {{"Currency", "$#,##0.00;($#,##0.00)"},
                               {"Fixed", "0.00"},
                               {"Standard", "#,##0.00"},
                               {"Percent", "0.00%"},
                               {"Scientific", "0.00E+00"}};
const Named kNamedDates[] = {
    {"Long Date", "dddd, mmmm dd, yyyy"}, {"Medium Date", "dd-mmm-yy"},  {"Short Date", "m/d/yy"},
    {"Long Time", "h:mm:ss AMPM"},        {"Medium Time", "hh:mm AMPM"}, {"Short Time", "hh:mm"}};
const Named kNamedTruths[] = {
    {"Yes/No", "Yes;No"}, {"True/False", "True;False"}, {"On/Off", "On;Off"}};

// A number formatted as a date must be one Basic holds.
double dateInRange(double number) {
  if (number < kFirstDate || number > kLastDate)
    raise(6);
  return number;
}

bool same(const std::string &a, const char *b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// The format split at the semicolons that are not quoted or escaped.
std::vector<std::string> sections(const std::string &format) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
    if (c == '\\' && i + 1 < format.size()) {
      out.back() += format[++i];
    } else if (c == '"') {
      size_t end = format.find('"', i + 1);
      end = end == std::string::npos ? format.size() : end + 1;
      out.back() += format.substr(i + 1, end - i - 1);
      i = end - 1;
    }
  }
  return out;
}

// Calls out(literal) for a quoted run or an escaped character at i and moves
// past it; false when section[i] is neither.
template <typename Out> bool literal(const std::string &section, size_t &i, Out out) {
  if (section[i] == '\\') {
    if (i + 1 < section.size())
      out(std::string(1, section[++i]));
    ++i;
    return true;
  }
  if (section[i] == '"') {
    size_t end = section.find('"', i + 1);
    if (end == std::string::npos)
      end = section.size();
    out(section.substr(i + 1, end - i - 1));
    i = end + 1;
    return true;
  }
  return false;
}

// What a section's unquoted characters ask for.
enum class Kind { Number, Date, Text };
Kind kindOf(const std::string &section) {
  bool date = false, text = false;
  for (size_t i = 0; i < section.size();) {
    if (literal(section, i, [](const std::string &) {}))
      continue;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(section[i])));
    if (c == '0' || c == '#')
      return Kind::Number;
    if (std::string("dmyhnswqct").find(c) != std::string::npos ||
        strncasecmp(section.c_str() + i, "am/pm", 5) == 0 ||
        strncasecmp(section.c_str() + i, "a/p", 3) == 0)
      date = true;
    else if (std::string("@&<>!").find(c) != std::string::npos)
      text = true;
    ++i;
  }
  return date ? Kind::Date : text ? Kind::Text : Kind::Number;
}

// ---------------------------------------------------------------- numbers

// A number's magnitude as decimal digits, the point after the first `point`
// of them (before them when negative), with its value as a double beside.
struct Decimal {
  std::string digits;
  int point = 0;
  double approximately = 0;
  bool negative = false;
};

// A double's 15 significant digits, as Basic holds it.
Decimal decimalOf(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  return {std::string(1, buf[0]) + std::string(buf + 2, 14), std::atoi(buf + 17) + 1, v, v < 0};
}

// Currency's every digit.
Decimal decimalOf(const Value &currency) {
  const int64_t units = currency.currencyUnits();
  const uint64_t magnitude =
      units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  std::string digits = std::to_string(magnitude);
  return {digits, static_cast<int>(digits.size()) - 4, currency.toDouble(), units < 0};
}

// The digits of d rounded half away from zero at the given number of decimals.
void decimalDigits(Decimal d, int decimals, std::string &whole, std::string &fraction) {
  std::string &digits = d.digits;
  int point = d.point;
  // Pad so that the point and the rounding position both fall inside.
  if (point < 0) {
    digits.insert(0, static_cast<size_t>(-point), '0');
    point = 0;
  }
  size_t keep = static_cast<size_t>(point + decimals);
  if (digits.size() < keep + 1)
    digits.append(keep + 1 - digits.size(), '0');
  bool up = digits[keep] >= '5';
  digits.resize(keep);
  for (size_t i = keep; up && i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      up = false;
    }
  }
  if (up) {
    digits.insert(0, "1");
    ++point;
  }
  whole = digits.substr(0, static_cast<size_t>(point));
  fraction = digits.substr(static_cast<size_t>(point));
  size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "" : whole.substr(first);
}

// The power of ten of d's first digit (floor of its logarithm); d is not zero.
int leadingPower(const Decimal &d) {
  return d.point - 1 - static_cast<int>(d.digits.find_first_not_of('0'));
}

struct NumberToken {
  enum Kind { Zero, Hash, Point, Percent, Exponent, Text } kind;
  std::string text; // Text: the characters; Exponent: "E+", "e-", ...
  bool inFraction = false, inExponent = false;
};

std::string formatNumberSection(const Decimal &value, const std::string &section, bool minus) {
  std::vector<NumberToken> tokens;
  bool point = false, exponent = false, thousands = false;
  int scale = 0, percent = 0;
  auto text = [&](const std::string &s) { tokens.push_back({NumberToken::Text, s}); };
  for (size_t i = 0; i < section.size();) {
    if (literal(section, i, text))
      continue;
    char c = section[i];
    auto digitAt = [&](size_t j) {
      return j < section.size() && (section[j] == '0' || section[j] == '#');
    };
    if (c == '0' || c == '#') {
      tokens.push_back({c == '0' ? NumberToken::Zero : NumberToken::Hash, "", point, exponent});
    } else if (c == '.' && !point && !exponent) {
      point = true;
      tokens.push_back({NumberToken::Point, "."});
    } else if (c == ',' && !point && !exponent) {
      bool afterDigit = !tokens.empty() && tokens.back().kind <= NumberToken::Hash;
      if (afterDigit && digitAt(i + 1))
        thousands = true;
      else if (afterDigit)
        ++scale; // a comma before the point or at the end divides by a thousand
    } else if (c == '%') {
      ++percent;
      tokens.push_back({NumberToken::Percent, "%"});
    } else if ((c == 'E' || c == 'e') && !exponent && i + 1 < section.size() &&
               (section[i + 1] == '+' || section[i + 1] == '-')) {
      exponent = true;
      tokens.push_back({NumberToken::Exponent, section.substr(i, 2)});
      ++i;
    } else {
      text(std::string(1, c));
    }
    ++i;
  }
  int wholeCount = 0, fractionCount = 0, exponentZeros = 0;
  for (const auto &t : tokens) {
    if (t.kind > NumberToken::Hash)
      continue;
    if (t.inExponent)
      exponentZeros += t.kind == NumberToken::Zero;
    else if (t.inFraction)
      ++fractionCount;
    else
      ++wholeCount;
  }
  if (!std::isfinite(std::fabs(value.approximately) * std::pow(100.0, percent) /
                     std::pow(1000.0, scale)))
    raise(6);
  Decimal x = value;
  x.point += 2 * percent - 3 * scale; // % multiplies by a hundred, a scaling comma divides
  int power = 0;
  std::string whole, fraction;
  auto shifted = [&x](int by) {
    Decimal d = x;
    d.point -= by;
    return d;
  };
  if (exponent && value.approximately != 0) {
    power = leadingPower(x) - (wholeCount ? wholeCount - 1 : -1);
    decimalDigits(shifted(power), fractionCount, whole, fraction);
    if (static_cast<int>(whole.size()) > wholeCount) {
      ++power; // the rounding carried into a new digit
      decimalDigits(shifted(power), fractionCount, whole, fraction);
    }
  } else {
    decimalDigits(x, fractionCount, whole, fraction);
  }
  // Whole digits fill their placeholders from the right; the first takes the rest.
  std::vector<NumberToken::Kind> wholeKinds;
  for (const auto &tok : tokens)
    if (tok.kind <= NumberToken::Hash && !tok.inFraction && !tok.inExponent)
      wholeKinds.push_back(tok.kind);
  std::vector<std::string> wholeOut(wholeKinds.size());
  size_t taken = 0;
  for (size_t k = wholeKinds.size(); k-- > 0;) {
    if (taken < whole.size()) {
      size_t n = k == 0 ? whole.size() - taken : 1;
      wholeOut[k] = whole.substr(whole.size() - taken - n, n);
      taken += n;
    } else if (wholeKinds[k] == NumberToken::Zero) {
      wholeOut[k] = "0";
    }
  }
  // Trailing zeros of the fraction go where their placeholder is a #.
  std::vector<std::string> fractionOut;
  {
    std::vector<NumberToken::Kind> kinds;
    for (const auto &tok : tokens)
      if (tok.kind <= NumberToken::Hash && tok.inFraction && !tok.inExponent)
        kinds.push_back(tok.kind);
    fractionOut.resize(kinds.size());
    bool trailing = true;
    for (size_t j = kinds.size(); j-- > 0;) {
      if (trailing && kinds[j] == NumberToken::Hash && fraction[j] == '0')
        continue;
      trailing = false;
      fractionOut[j] = fraction.substr(j, 1);
    }
  }
  size_t wholeDigits = 0;
  for (const auto &d : wholeOut)
    wholeDigits += d.size();
  std::string out = minus ? "-" : "";
  size_t wholeIndex = 0, fractionIndex = 0, emitted = 0;
  std::string expText = std::to_string(std::abs(power));
  if (static_cast<int>(expText.size()) < exponentZeros)
    expText.insert(0, static_cast<size_t>(exponentZeros) - expText.size(), '0');
  bool expDone = false;
  for (const auto &t : tokens) {
    switch (t.kind) {
    case NumberToken::Zero:
    case NumberToken::Hash:
      if (t.inExponent) {
        if (!expDone)
          out += expText;
        expDone = true;
      } else if (t.inFraction) {
        out += fractionOut[fractionIndex++];
      } else {
        for (char d : wholeOut[wholeIndex]) {
          out += d;
          size_t fromRight = wholeDigits - ++emitted;
          if (thousands && fromRight > 0 && fromRight % 3 == 0)
            out += ',';
        }
        ++wholeIndex;
      }
      break;
    case NumberToken::Point:
      if (!wholeCount)
        out += whole; // digits with no placeholder of their own still show
      out += '.';
      break;
    case NumberToken::Exponent:
      out += t.text[0];
      if (power < 0)
        out += '-';
      else if (t.text[1] == '+')
        out += '+';
      break;
    case NumberToken::Percent:
    case NumberToken::Text: out += t.text; break;
    }
  }
  return out;
}

std::string formatNumber(const Decimal &v, const std::vector<std::string> &parts) {
  // Sections: positive; negative; zero. An empty one takes the first's.
  auto pick = [&](size_t n) { return n < parts.size() && !parts[n].empty() ? &parts[n] : nullptr; };
  if (v.approximately == 0 && pick(2))
    return formatNumberSection(decimalOf(0.0), *pick(2), false);
  if (v.negative && pick(1))
    return formatNumberSection(v, *pick(1), false);
  return formatNumberSection(v, parts[0], v.negative);
}

// ---------------------------------------------------------------- dates

int weekOfYear(const CivilTime &t) {
  int firstWeekday = civilFromSerial(serialFromCivil(t.year, 1, 1)).weekday;
  return (t.dayOfYear - 1 + firstWeekday - 1) / 7 + 1;
}

bool asksTwelveHours(const std::string &section) {
  for (size_t i = 0; i < section.size(); ++i)
    if (strncasecmp(section.c_str() + i, "am/pm", 5) == 0 ||
        strncasecmp(section.c_str() + i, "a/p", 3) == 0 ||
        strncasecmp(section.c_str() + i, "ampm", 4) == 0)
      return true;
  return false;
}

std::string formatDateSection(double serial, const std::string &section) {
  CivilTime t = civilFromSerial(serial);
  int hour = asksTwelveHours(section) ? (t.hour % 12 == 0 ? 12 : t.hour % 12) : t.hour;
  bool morning = t.hour < 12;
  std::string out;
  bool afterHour = false; // m and mm right after h or hh are minutes
  auto add = [&](const std::string &s) { out += s; };
  auto number = [&](int n, size_t run) { out += run == 1 ? std::to_string(n) : twoDigits(n); };
  for (size_t i = 0; i < section.size();) {
    if (literal(section, i, add))
      continue;
    const char *at = section.c_str() + i;
    if (strncasecmp(at, "am/pm", 5) == 0) {
      out += at[0] == 'a' ? (morning ? "am" : "pm") : (morning ? "AM" : "PM");
      i += 5;
      continue;
    }
    if (strncasecmp(at, "a/p", 3) == 0) {
      out += at[0] == 'a' ? (morning ? "a" : "p") : (morning ? "A" : "P");
      i += 3;
      continue;
    }
    if (strncasecmp(at, "ampm", 4) == 0) {
      out += morning ? "AM" : "PM";
      i += 4;
      continue;
    }
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*at)));
    size_t run = 1;
    while (i + run < section.size() &&
           std::tolower(static_cast<unsigned char>(section[i + run])) == c)
      ++run;
    size_t used = std::min<size_t>(run, 2);
    bool isHour = false;
    switch (c) {
    case 'd':
      used = std::min<size_t>(run, 6);
      if (used <= 2)
        number(t.day, used);
      else if (used <= 4)
        out += used == 3 ? std::string(kDays[t.weekday - 1], 3) : kDays[t.weekday - 1];
      else
        out += formatDateSection(std::trunc(serial), used == 5 ? "m/d/yy" : "dddd, mmmm dd, yyyy");
      break;
    case 'w': out += std::to_string(used == 1 ? t.weekday : weekOfYear(t)); break;
    case 'm':
      used = std::min<size_t>(run, 4);
      if (used <= 2)
        number(afterHour ? t.minute : t.month, used);
      else
        out += used == 3 ? std::string(kMonths[t.month - 1], 3) : kMonths[t.month - 1];
      break;
    case 'q':
      used = 1;
      out += std::to_string((t.month - 1) / 3 + 1);
      break;
    case 'y':
      used = run >= 4 ? 4 : run;
      if (used == 1)
        out += std::to_string(t.dayOfYear);
      else if (used == 4)
        out += std::to_string(t.year);
      else
        out += twoDigits(t.year % 100), used = 2;
      break;
    case 'h':
      number(hour, used);
      isHour = true;
      break;
    case 'n': number(t.minute, used); break;
    case 's': number(t.second, used); break;
    case 'c':
      used = 1;
      out += generalDate(serial);
      break;
    case 't':
      if (run >= 5) {
        used = 5;
        out += formatDateSection(serial - std::trunc(serial), "h:mm:ss AMPM");
        break;
      }
      [[fallthrough]];
    default:
      // Anything else stands for itself; m after "h:" is still a minute.
      out += section.substr(i, 1);
      ++i;
      continue;
    }
    afterHour = isHour;
    i += used;
  }
  return out;
}

// ---------------------------------------------------------------- text

std::string formatTextSection(std::string s, const std::string &section) {
  std::vector<std::string> pieces; // literals, with "\x01" for a placeholder
  std::vector<char> holders;
  bool leftToRight = false;
  int change = 0; // -1 lower, 1 upper
  auto add = [&](const std::string &lit) { pieces.push_back(lit); };
  for (size_t i = 0; i < section.size();) {
    if (literal(section, i, add))
      continue;
    char c = section[i++];
    if (c == '@' || c == '&') {
      pieces.emplace_back();
      holders.push_back(c);
    } else if (c == '<' || c == '>') {
      change = c == '<' ? -1 : 1;
    } else if (c == '!') {
      leftToRight = true;
    } else {
      pieces.push_back(std::string(1, c));
    }
  }
  for (char &ch : s)
    ch = static_cast<char>(change < 0   ? std::tolower(static_cast<unsigned char>(ch))
                           : change > 0 ? std::toupper(static_cast<unsigned char>(ch))
                                        : ch);
  if (holders.empty()) {
    std::string out;
    for (const auto &p : pieces)
      out += p;
    return out + s;
  }
  // Each placeholder takes one character; the rest go with the first (or last).
  std::vector<std::string> fill(holders.size());
  size_t n = holders.size();
  if (leftToRight) {
    for (size_t k = 0; k < n; ++k)
      fill[k] = k < s.size() ? (k + 1 == n ? s.substr(k) : s.substr(k, 1))
                             : (holders[k] == '@' ? " " : "");
  } else {
    size_t extra = s.size() > n ? s.size() - n : 0;
    for (size_t k = 0; k < n; ++k) {
      long from = static_cast<long>(s.size()) - static_cast<long>(n - k);
      if (from < 0)
        fill[k] = holders[k] == '@' ? " " : "";
      else if (k == 0)
        fill[k] = s.substr(0, extra + 1);
      else
        fill[k] = s.substr(static_cast<size_t>(from), 1);
    }
  }
  std::string out;
  size_t k = 0;
  for (const auto &p : pieces)
    out += p.empty() && k < n ? fill[k++] : p;
  return out;
}

std::string formatDate(double serial, const std::string &format) {
  for (const auto &n : kNamedDates)
    if (same(format, n.name))
      return formatDateSection(serial, n.format);
  if (same(format, "General Date") || format.empty())
    return generalDate(serial);
  return formatDateSection(serial, sections(format)[0]);
}

} // namespace

std::string formatValue(const Value &v, const std::string &format) {
  double number = 0;
  bool isNumber = v.isNumeric() && v.type() != Type::Date;
  bool isDate = v.type() == Type::Date;
  double serial = isDate ? v.toDouble() : 0;
  if (v.isString()) {
    isNumber = parseNumeric(v.text(), number);
    isDate = !isNumber && parseDate(v.text(), serial);
  } else if (isNumber) {
    number = v.toDouble();
  }
  if (isDate)
    return formatDate(serial, format);
  if (!isNumber) {
    std::string s = v.toString();
    std::vector<std::string> parts = sections(format);
    if (kindOf(parts[0]) != Kind::Text)
      return s;
    return formatTextSection(s, s.empty() && parts.size() > 1 ? parts[1] : parts[0]);
  }
  const Decimal exact = v.type() == Type::Currency ? decimalOf(v) : decimalOf(number);
  if (format.empty() || same(format, "General Number"))
    return basic::formatNumber(v.isString() ? Value::dbl(number) : v);
  for (const auto &n : kNamedNumbers)
    if (same(format, n.name))
      return formatNumber(exact, sections(n.format));
  for (const auto &n : kNamedTruths)
    if (same(format, n.name))
      return sections(n.format)[number != 0 ? 0 : 1];
  for (const auto &n : kNamedDates)
    if (same(format, n.name))
      return formatDateSection(dateInRange(number), n.format);
  if (same(format, "General Date"))
    return generalDate(dateInRange(number));
  std::vector<std::string> parts = sections(format);
  switch (kindOf(parts[0])) {
  case Kind::Date: return formatDateSection(dateInRange(number), parts[0]);
  case Kind::Text: return formatTextSection(basic::formatNumber(Value::dbl(number)), parts[0]);
  case Kind::Number: break;
  }
  return formatNumber(exact, parts);
}

} // namespace basic
