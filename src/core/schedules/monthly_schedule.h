#pragma once

#include "core/schedules/schedule.h"

namespace brantor {

// Every Frequency months on a day of the month, cut to the length of shorter months.
class VMonthlySchedule : public VSchedule {
 public:
  // A frequency below 1 is taken as 1.
  VMonthlySchedule(int dayOfMonth, int frequency);

  void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                int countAfter) override;
  int GetPeriodsPerYear() const override { return 12 / Frequency(); }

  int DayOfMonth() const { return dayOfMonth_; }
  int Frequency() const { return frequency_; }

 private:
  int dayOfMonth_;
  int frequency_;
};

}  // namespace brantor
