#include "core/schedules/repeat_schedule.h"

#include "core/runtime/date_arithmetic.h"

namespace brantor {

VRepeatSchedule::VRepeatSchedule(int dayOfMonth, int intervalMonths, int monthOfYear)
    : dayOfMonth_(dayOfMonth),
      monthOfYear_(monthOfYear),
      intervalMonths_(intervalMonths < 1 ? 12 : intervalMonths) {}

void VRepeatSchedule::GetDates(VDates& dates, int countBefore, TDateTime startDate,
                               TDateTime endDate, int countAfter) {
  dates.Clear();
  if (dayOfMonth_ == 0 || monthOfYear_ < 1 || monthOfYear_ > 12) return;
  int year = YearOf(startDate);
  int month = monthOfYear_;
  const auto date = [&](int y, int m) { return EncodeDateClamped(y, m, dayOfMonth_); };
  // The dates run anchor + k * interval for every whole k, so an anchor month late in the year
  // still yields the dates of that year before it.
  for (;;) {
    int earlierYear = year;
    int earlierMonth = month;
    AddMonths(earlierYear, earlierMonth, -intervalMonths_);
    if (date(earlierYear, earlierMonth) < startDate) break;
    year = earlierYear;
    month = earlierMonth;
  }
  while (date(year, month) < startDate) AddMonths(year, month, intervalMonths_);
  ListMonthSteps(dates, year, month, dayOfMonth_, intervalMonths_, countBefore, endDate,
                 countAfter);
}

}  // namespace brantor
