#pragma once

#include "core/schedules/schedule.h"

namespace brantor {

// Every Frequency weeks on one day of the week (WeekDay 0 Sunday .. 6 Saturday).
class VWeeklySchedule : public VSchedule {
 public:
  // Raises for a week day outside 0..6; a frequency below 1 is taken as 1.
  VWeeklySchedule(int weekDay, int frequency);

  // ISO day number (Monday 1 .. Sunday 7) of a WeekDay.
  static int ConvertWeekDay(int weekDay);

  void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                int countAfter) override;
  int GetPeriodsPerYear() const override { return 52 / Frequency(); }

  int WeekDay() const { return weekDay_; }
  int Frequency() const { return frequency_; }
  int ISOWeekDay() const { return isoWeekDay_; }

 private:
  int weekDay_;
  int frequency_;
  int isoWeekDay_;
};

}  // namespace brantor
