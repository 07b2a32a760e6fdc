#include "core/schedules/monthly_schedule.h"

#include <algorithm>

#include "core/runtime/date_arithmetic.h"

namespace brantor {

VMonthlySchedule::VMonthlySchedule(int dayOfMonth, int frequency)
    : dayOfMonth_(dayOfMonth), frequency_(std::max(1, frequency)) {}

void VMonthlySchedule::GetDates(VDates& dates, int countBefore, TDateTime startDate,
                                TDateTime endDate, int countAfter) {
  dates.Clear();
  int year = YearOf(startDate);
  int month = MonthOf(startDate);
  // The first date is the first month's day on or after the start, whatever the frequency.
  while (EncodeDateClamped(year, month, dayOfMonth_) < startDate) AddMonths(year, month, 1);
  ListMonthSteps(dates, year, month, dayOfMonth_, frequency_, countBefore, endDate, countAfter);
}

}  // namespace brantor
