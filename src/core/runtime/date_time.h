#pragma once

#include <cmath>
#include <cstdint>

// Dates are floating-point day numbers: the whole part counts days from 30 December 1899,
// the fraction is the time of day. A whole part of 0 is the empty date.

namespace brantor {

using TDateTime = double;

inline constexpr TDateTime kEmptyDate = 0.0;
// The calendar runs from 1 January 0001 to 31 December 9999; a date beyond it raises EVError
// "Date out of range" when it is stepped or taken apart.
inline constexpr TDateTime kFirstDate = -693593.0;
inline constexpr TDateTime kLastDate = 2958465.0;

struct YearMonthDay {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const YearMonthDay&) const = default;
};

bool IsEmptyDate(TDateTime date);
// The whole-day part, time of day dropped. Inline: sorts and layouts call it per comparison.
inline TDateTime DateOf(TDateTime date) {
  return std::trunc(date);
}

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Raises EVError for a day that does not exist.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
YearMonthDay DecodeDate(TDateTime date);
int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);
// 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime date);

// Adds calendar months keeping the day of month, cut to the target month's length, and the time.
TDateTime IncMonth(TDateTime date, std::int64_t months);
TDateTime IncYear(TDateTime date, std::int64_t years);

// IncMonth of one date by many steps, the date taken apart only once: for a cycle of reviews or
// payments stepped from one anchor.
class TMonthSteps {
 public:
  explicit TMonthSteps(TDateTime date) : date_(date) {}
  // IncMonth(date, months).
  TDateTime After(std::int64_t months);
  // IncYear(date, years).
  TDateTime AfterYears(std::int64_t years);

 private:
  TDateTime date_;
  YearMonthDay civil_;
  bool decoded_ = false;
};
// Adds whole days keeping the time.
TDateTime IncDay(TDateTime date, std::int64_t days);

}  // namespace brantor
