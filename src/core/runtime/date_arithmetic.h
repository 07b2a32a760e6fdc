#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

// True when start <= date and (end <= 0 or date < end), times of day included.
bool DateInPeriod(TDateTime start, TDateTime end, TDateTime date);

// The smaller of day and the length of date's month.
int ClampDayToMonth(int day, TDateTime date);

// Brings back a day of month that adding months cut down: date unchanged when its day is already
// day or later, otherwise the same month with ClampDayToMonth(day, date).
TDateTime RestoreDayOfMonth(int day, TDateTime date);

struct YMDDiff {
  int Years = 0;
  int Months = 0;
  int Days = 0;
  bool operator==(const YMDDiff&) const = default;
};

// The calendar difference in either order; days borrow the length of the month before the later
// date's month and can come out negative (31/01/2007 to 01/03/2007 is 0 y 1 m -2 d).
YMDDiff DateDiffYMD(TDateTime date1, TDateTime date2);

// Years * 12 + Months of DateDiffYMD.
int MonthsBetween(TDateTime date1, TDateTime date2);

// Day 0 becomes 1 and a day beyond the month's length is cut to it; month must be 1..12.
TDateTime EncodeDateClamped(int year, int month, int day);

}  // namespace brantor
