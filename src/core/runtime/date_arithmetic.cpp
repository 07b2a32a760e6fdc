/*
 * Calendar arithmetic on decoded year, month and day, for periods, day clamping and differences
 * between two dates.
 */
#include "core/runtime/date_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/runtime/error.h"

namespace brantor {

bool DateInPeriod(TDateTime start, TDateTime end, TDateTime date) {
  return start <= date && (end <= 0 || date < end);
}

int ClampDayToMonth(int day, TDateTime date) {
  const YearMonthDay ymd = DecodeDate(date);
  return std::min(day, DaysInMonth(ymd.Year, ymd.Month));
}

TDateTime RestoreDayOfMonth(int day, TDateTime date) {
  const YearMonthDay ymd = DecodeDate(date);
  if (ymd.Day >= day) return date;
  // The encoded date is a whole day, so the time of day survives only in the unchanged return
  // above.
  return EncodeDate(ymd.Year, ymd.Month, ClampDayToMonth(day, date));
}

YMDDiff DateDiffYMD(TDateTime date1, TDateTime date2) {
  // With the earlier day first, the borrows below cannot take Years under zero.
  if (std::trunc(date1) > std::trunc(date2)) std::swap(date1, date2);
  const YearMonthDay a = DecodeDate(date1);
  const YearMonthDay b = DecodeDate(date2);
  YMDDiff diff;
  diff.Years = b.Year - a.Year;
  if (a.Month > b.Month) {
    diff.Years -= 1;
    diff.Months = b.Month + 12 - a.Month;
  } else {
    diff.Months = b.Month - a.Month;
  }
  // 20/11/2023 to 10/01/2024 starts as 0 years 2 months; the day borrow leaves 1 month and 31 - 20
  // + 10 = 21 days, with December 2023 as the month before.
  if (a.Day > b.Day) {
    if (diff.Months > 0) {
      diff.Months -= 1;
    } else {
      diff.Years -= 1;
      diff.Months = 11;
    }
    const int monthBefore = b.Month == 1 ? 12 : b.Month - 1;
    const int yearBefore = b.Month == 1 ? b.Year - 1 : b.Year;
    diff.Days = DaysInMonth(yearBefore, monthBefore) - a.Day + b.Day;
  } else {
    diff.Days = b.Day - a.Day;
  }
  return diff;
}

int MonthsBetween(TDateTime date1, TDateTime date2) {
  const YMDDiff diff = DateDiffYMD(date1, date2);
  return diff.Years * 12 + diff.Months;
}

TDateTime EncodeDateClamped(int year, int month, int day) {
  // The month must be valid before DaysInMonth uses it; the year is left for EncodeDate to check.
  Require(month >= 1 && month <= 12, "Month out of range in EncodeDateClamped");
  return EncodeDate(year, month, std::clamp(day, 1, DaysInMonth(year, month)));
}

}  // namespace brantor
