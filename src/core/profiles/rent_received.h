#pragma once

#include <memory>
#include <string>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "core/schedules/quarter_days_profile.h"
#include "core/schedules/schedule.h"

namespace brantor {

// How a rent is collected: on a set of quarter days, weekly, monthly, quarterly, half-yearly or
// yearly, in advance or in arrears. The payment schedule is rebuilt from the fields on every query.
class VRentReceived {
 public:
  // Quarter-day names are looked up in quarterDays, or in the options' sets when it is null.
  explicit VRentReceived(const VQuarterDaysProfile* quarterDays = nullptr);
  VRentReceived(const VRentReceived&) = delete;
  VRentReceived& operator=(const VRentReceived&) = delete;

  // Copies the fields, never the schedule nor the quarter-day lookup.
  void Assign(const VRentReceived& source);

  // Rebuilds the schedule from the fields; no schedule for an unknown quarter-day set name.
  void UpdateState();
  // The payment dates as VSchedule::GetDates; none without a schedule.
  void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                int countAfter);
  // 0 without a schedule.
  int GetPaymentsPerYear();
  // The rebuilt schedule, still owned here; null for an unknown quarter-day set name.
  VSchedule* GetSchedule();
  void FreeSchedule() { schedule_.reset(); }
  std::string GetDescription() const;

  TRentRecurrence Recurrence = TRentRecurrence::QuarterDays;
  std::string QuarterDaysProfileName;
  bool Advance = false;
  int Frequency = 1;  // every n weeks or months for Weekly and Monthly
  TWeekDay WeekDay = TWeekDay::Sunday;
  int DayOfMonth = 1;
  int MonthOfYear = 1;

 private:
  std::unique_ptr<VSchedule> CreateSchedule() const;
  const VQuarterDaysProfile& QuarterDays() const;

  std::unique_ptr<VSchedule> schedule_;
  const VQuarterDaysProfile* quarterDays_;
};

}  // namespace brantor
