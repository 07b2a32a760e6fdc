/*
 * Holds the month arithmetic and the factories that the schedule types share. Quarterly,
 * half-yearly and yearly schedules are one repeating type with an interval of 3, 6 or 12 months.
 * ListMonthSteps moves a year and month through AddMonths and builds each date from that pair.
 */
#include "core/schedules/schedule.h"

#include <algorithm>

#include "core/runtime/date_arithmetic.h"
#include "core/schedules/monthly_schedule.h"
#include "core/schedules/repeat_schedule.h"
#include "core/schedules/weekly_schedule.h"

namespace brantor {

void VSchedule::AddMonths(int& year, int& month, int delta) {
  // Counting months from year 0 makes the carry a single division: January 2024 less 3 months is
  // 24285, which gives year 2023 and month 10.
  const int monthIndex = year * 12 + (month - 1) + delta;
  // Floor division keeps the month within 1..12 when stepping back across year boundaries.
  year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  month = monthIndex - year * 12 + 1;
}

// Needs intervalMonths of at least 1, or the loop up to endDate would not end.
void VSchedule::ListMonthSteps(VDates& dates, int year, int month, int dayOfMonth,
                               int intervalMonths, int countBefore, TDateTime endDate,
                               int countAfter) {
  // Encoded from dayOfMonth each time, so a day shortened in one month does not shift the later
  // dates.
  const auto date = [&] { return EncodeDateClamped(year, month, dayOfMonth); };
  AddMonths(year, month, -std::max(0, countBefore) * intervalMonths);
  for (; date() <= endDate; AddMonths(year, month, intervalMonths)) dates.Add(date());
  for (int i = 0; i < countAfter; ++i, AddMonths(year, month, intervalMonths)) dates.Add(date());
}

std::unique_ptr<VSchedule> VSchedule::CreateWeekly(int weekDay, int frequency) {
  return std::make_unique<VWeeklySchedule>(weekDay, frequency);
}

std::unique_ptr<VSchedule> VSchedule::CreateMonthly(int dayOfMonth, int frequency) {
  return std::make_unique<VMonthlySchedule>(dayOfMonth, frequency);
}

std::unique_ptr<VSchedule> VSchedule::CreateQuarterly(int dayOfMonth, int monthOfYear) {
  return std::make_unique<VRepeatSchedule>(dayOfMonth, 3, monthOfYear);
}

std::unique_ptr<VSchedule> VSchedule::CreateHalfYearly(int dayOfMonth, int monthOfYear) {
  return std::make_unique<VRepeatSchedule>(dayOfMonth, 6, monthOfYear);
}

std::unique_ptr<VSchedule> VSchedule::CreateYearly(int dayOfMonth, int monthOfYear) {
  return std::make_unique<VRepeatSchedule>(dayOfMonth, 12, monthOfYear);
}

}  // namespace brantor
