#include "core/runtime/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "core/runtime/error.h"

namespace brantor {

namespace {

using namespace std::chrono;

// Serial of 1 January 1970, the epoch of sys_days.
constexpr int kUnixEpochSerial = 25569;

[[noreturn]] void RaiseOutOfRange() {
  RaiseError("Date out of range");
}

bool InCalendar(TDateTime date) {
  // Written so that NaN is outside too.
  return date > kFirstDate - 1 && date < kLastDate + 1;
}

// Every date taken apart passes here, so a damaged day number can never overflow the cast.
int WholeDays(TDateTime date) {
  if (!InCalendar(date)) RaiseOutOfRange();
  return static_cast<int>(std::trunc(date));
}

// Longer than the calendar: a step cut to it still leaves the calendar from any date, and the
// month sums stay far inside 64 bits.
constexpr std::int64_t kBeyondCalendarYears = 10000;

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

TDateTime IncMonth(TDateTime date, std::int64_t months) {
  return TMonthSteps(date).After(months);
}

TDateTime IncYear(TDateTime date, std::int64_t years) {
  return TMonthSteps(date).AfterYears(years);
}

TDateTime TMonthSteps::After(std::int64_t months) {
  if (months == 0) return date_;
  months = std::clamp(months, -kBeyondCalendarYears * 12, kBeyondCalendarYears * 12);
  // Taken apart at the first step that moves it: a step of nothing gives the date back unchecked.
  if (!std::exchange(decoded_, true)) civil_ = DecodeDate(date_);
  const std::int64_t total = std::int64_t{civil_.Year} * 12 + (civil_.Month - 1) + months;
  const std::int64_t y = total / 12 - (total % 12 < 0 ? 1 : 0);
  if (y < 1 || y > 9999) RaiseOutOfRange();
  const int m = static_cast<int>(total - y * 12) + 1;
  const int d = std::min(civil_.Day, DaysInMonth(static_cast<int>(y), m));
  const TDateTime time = date_ - std::trunc(date_);
  // A valid day by construction: no second check of it.
  return FromCivil(year{static_cast<int>(y)} / month{static_cast<unsigned>(m)} /
                   day{static_cast<unsigned>(d)}) +
         time;
}

TDateTime TMonthSteps::AfterYears(std::int64_t years) {
  return After(std::clamp(years, -kBeyondCalendarYears, kBeyondCalendarYears) * 12);
}

TDateTime IncDay(TDateTime date, std::int64_t days) {
  const TDateTime result = date + static_cast<double>(days);
  if (!InCalendar(result)) RaiseOutOfRange();
  return result;
}

}  // namespace brantor
