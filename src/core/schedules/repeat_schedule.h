#pragma once

#include "core/schedules/schedule.h"

namespace brantor {

// Every IntervalMonths months (3 quarterly, 6 half-yearly, 12 yearly) on the dates aligned with
// an anchor day and month.
class VRepeatSchedule : public VSchedule {
 public:
  // An interval below 1 is taken as 12 (yearly).
  VRepeatSchedule(int dayOfMonth, int intervalMonths, int monthOfYear);

  // Empty when the day or the month is 0 or the month is not a calendar month.
  void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                int countAfter) override;
  int GetPeriodsPerYear() const override { return 12 / IntervalMonths(); }

  int DayOfMonth() const { return dayOfMonth_; }
  int MonthOfYear() const { return monthOfYear_; }
  int IntervalMonths() const { return intervalMonths_; }

 private:
  int dayOfMonth_;
  int monthOfYear_;
  int intervalMonths_;
};

}  // namespace brantor
