#include "dates.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <strings.h>

namespace basic {

namespace {

// Days from 1 March of year 0 in the proleptic Gregorian calendar.
long daysFromCivil(long y, long m, long d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

const long kEpoch = daysFromCivil(1899, 12, 30);

int daysInMonth(int year, int month) {
  return month == 12
             ? 31
             : static_cast<int>(daysFromCivil(year, month + 1, 1) - daysFromCivil(year, month, 1));
}

void civilFromDays(long z, int &y, int &m, int &d) {
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool readClock(const char *text, double &serial) {
  int y, mo, d, h, mi, s;
  char end;
  if (std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &end) != 6)
    return false;
  if (y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
    return false;
  serial = serialFromCivil(y, mo, d, h, mi, s);
  return true;
}

} // namespace

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

double serialFromCivil(int year, int month, int day, int hour, int minute, int second) {
  double days = static_cast<double>(daysFromCivil(year, month, day) - kEpoch);
  double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before the epoch the fraction still counts forward from the day's start.
  return days < 0 ? days - time : days + time;
}

CivilTime civilFromSerial(double serial) {
  double whole = std::trunc(serial);
  long seconds = std::lround(std::fabs(serial - whole) * 86400.0);
  long days = static_cast<long>(whole);
  if (seconds >= 86400) {
    seconds -= 86400;
    days += serial < 0 ? -1 : 1;
  }
  CivilTime t;
  civilFromDays(days + kEpoch, t.year, t.month, t.day);
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  long weekday = (days + kEpoch + 3) % 7; // 1 March of year 0 was a Wednesday
  t.weekday = static_cast<int>((weekday + 7) % 7) + 1;
  t.dayOfYear =
      static_cast<int>(daysFromCivil(t.year, t.month, t.day) - daysFromCivil(t.year, 1, 1) + 1);
  return t;
}

Clock::Clock() : made_(std::chrono::steady_clock::now()) {
  const char *text = std::getenv("QUINDLE_CLOCK");
  fixed_ = text && readClock(text, start_);
}

void Clock::set(double serial) {
  fixed_ = true;
  start_ = serial;
  made_ = std::chrono::steady_clock::now();
}

double Clock::now() const {
  // The host's clock has whole seconds; the day's fraction of one is not kept.
  const double serial = precise();
  const double day = std::floor(serial);
  return day + std::floor((serial - day) * 86400.0) / 86400.0;
}

double Clock::timer() const {
  const double serial = precise();
  return (serial - std::floor(serial)) * 86400.0;
}

double Clock::precise() const {
  if (fixed_)
    return start_ +
           std::chrono::duration<double>(std::chrono::steady_clock::now() - made_).count() /
               86400.0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return serialFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec) +
         now.tv_nsec / 1e9 / 86400.0;
}

std::string generalDate(double serial) {
  CivilTime t = civilFromSerial(serial);
  std::string text;
  bool hasDate = std::trunc(serial) != 0, hasTime = serial != std::trunc(serial);
  if (hasDate || !hasTime)
    text = std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + twoDigits(t.year % 100);
  if (hasTime) {
    int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    text += (text.empty() ? "" : " ") + std::to_string(hour) + ":" + twoDigits(t.minute) + ":" +
            twoDigits(t.second) + (t.hour < 12 ? " AM" : " PM");
  }
  return text;
}

namespace {

// Reads up to three numbers separated by sep; gives how many were read.
int readParts(const char *&p, char sep, int parts[3]) {
  int n = 0;
  while (n < 3) {
    if (*p < '0' || *p > '9')
      break;
    long v = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 5) {
      v = v * 10 + (*p++ - '0');
      ++digits;
    }
    parts[n++] = static_cast<int>(v);
    if (*p != sep || n == 3)
      break;
    ++p;
  }
  return n;
}

} // namespace

bool parseDate(const std::string &text, double &serial) {
  const char *p = text.c_str();
  while (*p == ' ')
    ++p;
  double date = 0, time = 0;
  bool any = false;
  const char *save = p;
  int parts[3] = {0, 0, 0};
  char sep = 0;
  for (char s : {'/', '-'}) {
    p = save;
    if (readParts(p, s, parts) == 3) {
      sep = s;
      break;
    }
  }
  if (sep) {
    int year = parts[2] < 100 ? 1900 + parts[2] : parts[2];
    if (parts[0] < 1 || parts[0] > 12 || parts[1] < 1 || year > 9999 || year < 100 ||
        parts[1] > daysInMonth(year, parts[0]))
      return false; // 2/30 or 2/29/1900 is no date
    date = serialFromCivil(year, parts[0], parts[1]);
    any = true;
    while (*p == ' ')
      ++p;
  } else {
    p = save;
  }
  save = p;
  int n = readParts(p, ':', parts);
  if (n >= 2) {
    while (*p == ' ')
      ++p;
    int hour = parts[0];
    if (strncasecmp(p, "AM", 2) == 0 || strncasecmp(p, "PM", 2) == 0) {
      if (hour < 1 || hour > 12)
        return false;
      hour = hour % 12 + (std::toupper(static_cast<unsigned char>(*p)) == 'P' ? 12 : 0);
      p += 2;
    }
    if (hour > 23 || parts[1] > 59 || (n == 3 && parts[2] > 59))
      return false;
    time = (hour * 3600.0 + parts[1] * 60.0 + (n == 3 ? parts[2] : 0)) / 86400.0;
    any = true;
  } else {
    p = save;
  }
  while (*p == ' ')
    ++p;
  if (!any || *p)
    return false;
  serial = date < 0 ? date - time : date + time;
  return true;
}

} // namespace basic
