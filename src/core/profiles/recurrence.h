#pragma once

#include <memory>
#include <string>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "core/schedules/schedule.h"

namespace brantor {

// When a recurring cost falls due: yearly, every n months or every n weeks, optionally only
// between a start and an end date, with an amount that is yearly or a total over all dates.
class VRecurrence {
 public:
  VRecurrence() = default;
  VRecurrence(const VRecurrence&) = delete;
  VRecurrence& operator=(const VRecurrence&) = delete;

  // Copies the fields, never the schedule.
  void Assign(const VRecurrence& source);

  void UpdateState();
  // Replaces dates with every date of the recurrence from the later of fromDate and StartDate to
  // the earlier of toDate and a set EndDate, both inclusive.
  void GetDates(VDates& dates, TDateTime fromDate, TDateTime toDate);
  int GetPeriodsPerYear();
  // For example "Every year", "Every 3 months", "Every 2 weeks".
  std::string GetDescription() const;
  // The months between dates as the cost calculators compare them with a spreading period; a
  // yearly recurrence counts Frequency years although its dates stay a year apart.
  int GetIntervalMonths() const;

  TRecurrenceType Type = TRecurrenceType::Yearly;
  TRecurrenceAmount Amount = TRecurrenceAmount::Annual;
  int Frequency = 1;  // every n months (Monthly) or weeks (Weekly)
  TWeekDay WeekDay = TWeekDay::Sunday;
  int DayOfMonth = 1;
  int MonthOfYear = 1;
  TDateTime StartDate = kEmptyDate;  // kEmptyDate: not set
  TDateTime EndDate = kEmptyDate;

 private:
  std::unique_ptr<VSchedule> schedule_;
};

}  // namespace brantor
