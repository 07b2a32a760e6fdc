#include "core/runtime/date_time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "core/runtime/error.h"

namespace brantor {

namespace {

using namespace std::chrono;

// Serial of 1 January 1970, the epoch of sys_days.
constexpr int kUnixEpochSerial = 25569;

int WholeDays(TDateTime date) {
  return static_cast<int>(std::trunc(date));
}

year_month_day ToCivil(TDateTime date) {
  return year_month_day{sys_days{days{WholeDays(date) - kUnixEpochSerial}}};
}

TDateTime FromCivil(const year_month_day& ymd) {
  return static_cast<TDateTime>(sys_days{ymd}.time_since_epoch().count() + kUnixEpochSerial);
}

}  // namespace

bool IsEmptyDate(TDateTime date) {
  return WholeDays(date) == 0;
}

TDateTime DateOf(TDateTime date) {
  return std::trunc(date);
}

bool IsLeapYear(int y) {
  return year{y}.is_leap();
}

int DaysInMonth(int y, int m) {
  return static_cast<int>(unsigned{(year{y} / month{static_cast<unsigned>(m)} / last).day()});
}

bool IsValidDate(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

bool TryEncodeDate(int y, int m, int d, TDateTime& date) {
  if (!IsValidDate(y, m, d)) return false;
  date = FromCivil(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)});
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime date;
  if (!TryEncodeDate(y, m, d, date)) {
    RaiseError("Invalid argument to date encode: " + std::to_string(y) + "-" + std::to_string(m) +
               "-" + std::to_string(d));
  }
  return date;
}

YearMonthDay DecodeDate(TDateTime date) {
  const year_month_day ymd = ToCivil(date);
  return {static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
          static_cast<int>(unsigned{ymd.day()})};
}

int YearOf(TDateTime date) {
  return DecodeDate(date).Year;
}
int MonthOf(TDateTime date) {
  return DecodeDate(date).Month;
}
int DayOf(TDateTime date) {
  return DecodeDate(date).Day;
}

int DayOfWeek(TDateTime date) {
  return static_cast<int>(
             weekday{sys_days{days{WholeDays(date) - kUnixEpochSerial}}}.c_encoding()) +
         1;
}

TDateTime IncMonth(TDateTime date, int months) {
  if (months == 0) return date;
  const YearMonthDay ymd = DecodeDate(date);
  const int total = ymd.Year * 12 + (ymd.Month - 1) + months;
  const int y = total / 12 - (total % 12 < 0 ? 1 : 0);
  const int m = total - y * 12 + 1;
  const int d = std::min(ymd.Day, DaysInMonth(y, m));
  const TDateTime time = date - std::trunc(date);
  return EncodeDate(y, m, d) + time;
}

TDateTime IncYear(TDateTime date, int years) {
  return IncMonth(date, years * 12);
}

}  // namespace brantor
