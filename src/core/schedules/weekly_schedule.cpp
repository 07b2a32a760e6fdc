/*
 * Lists dates on one day of the week, a whole number of weeks apart. The constructor converts the
 * week day to its ISO number once; GetDates walks from the start date to the first match, steps
 * back for the dates before it, then runs forward.
 */
#include "core/schedules/weekly_schedule.h"

#include <algorithm>

#include "core/runtime/error.h"

namespace brantor {

namespace {

int ISODayOfWeek(TDateTime date) {
  const int day = DayOfWeek(date);  // 1 Sunday .. 7 Saturday
  return day == 1 ? 7 : day - 1;
}

}  // namespace

VWeeklySchedule::VWeeklySchedule(int weekDay, int frequency)
    : weekDay_(weekDay), frequency_(std::max(1, frequency)), isoWeekDay_(ConvertWeekDay(weekDay)) {}

int VWeeklySchedule::ConvertWeekDay(int weekDay) {
  Require(weekDay >= 0 && weekDay <= 6, "Unknown WeekDay in VWeeklySchedule.ConvertWeekDay");
  return weekDay == 0 ? 7 : weekDay;
}

void VWeeklySchedule::GetDates(VDates& dates, int countBefore, TDateTime startDate,
                               TDateTime endDate, int countAfter) {
  dates.Clear();
  const int step = 7 * frequency_;
  // Takes at most six steps: from a Wednesday (3), a Monday schedule (1) moves five days.
  TDateTime d = startDate;
  while (ISODayOfWeek(d) != isoWeekDay_) d += 1;
  d -= static_cast<double>(std::max(0, countBefore)) * step;
  for (; d <= endDate; d += step) dates.Add(d);
  for (int i = 0; i < countAfter; ++i, d += step) dates.Add(d);
}

}  // namespace brantor
