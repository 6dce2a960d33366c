// Dates as Basic holds them: days since 30 December 1899, the time of day as
// the fraction; the clock that Now, Date$, Time$ and Timer read.
#pragma once

#include <chrono>
#include <string>

namespace basic {

struct CivilTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 7;   // 1 Sunday .. 7 Saturday
  int dayOfYear = 1; // 1 .. 366
};

// The earliest and latest dates Basic holds: 1 January 100, 31 December 9999.
constexpr double kFirstDate = -657434, kLastDate = 2958465.99999;

CivilTime civilFromSerial(double serial);
double serialFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The clock a program reads: the local time, or, when QUINDLE_CLOCK holds
// "YYYY-MM-DD HH:MM:SS", that time at the clock's making, moving on from there.
class Clock {
public:
  Clock();
  double now() const;      // as a serial, in whole seconds
  double timer() const;    // seconds since midnight, with their fraction
  void set(double serial); // reads serial from now on, moving on from there
private:
  double precise() const;
  bool fixed_ = false;
  double start_ = 0;
  std::chrono::steady_clock::time_point made_;
};

// A part of a date or time with at least two digits: 05, 12.
std::string twoDigits(int n);
// As Print and CStr show a date: the short date, the time, or both.
std::string generalDate(double serial);
// A date written as m/d/yy, m/d/yyyy or m-d-yyyy, and/or a time h:mm[:ss]
// [AM|PM]; false when the text is not one.
bool parseDate(const std::string &text, double &serial);

} // namespace basic
