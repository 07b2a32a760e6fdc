/*
 * Turns the recurrence settings into a schedule and asks that schedule for dates or periods per
 * year. The schedule is rebuilt from the public fields before each use, so a changed field takes
 * effect without a separate call. The description and the interval in months come straight from
 * the fields.
 */
#include "core/profiles/recurrence.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/runtime/error.h"

namespace brantor {

void VRecurrence::Assign(const VRecurrence& source) {
  Type = source.Type;
  Amount = source.Amount;
  Frequency = source.Frequency;
  WeekDay = source.WeekDay;
  DayOfMonth = source.DayOfMonth;
  MonthOfYear = source.MonthOfYear;
  StartDate = source.StartDate;
  EndDate = source.EndDate;
}

void VRecurrence::UpdateState() {
  // Cleared first, so that an unknown Type raises with no schedule left over from earlier
  // settings.
  schedule_.reset();
  switch (Type) {
    case TRecurrenceType::Yearly:
      // Frequency does not space yearly dates further apart.
      schedule_ = VSchedule::CreateYearly(DayOfMonth, MonthOfYear);
      return;
    case TRecurrenceType::Monthly:
      schedule_ = VSchedule::CreateMonthly(DayOfMonth, Frequency);
      return;
    case TRecurrenceType::Weekly:
      schedule_ = VSchedule::CreateWeekly(static_cast<int>(WeekDay), Frequency);
      return;
  }
  RaiseError("Unknown RecurrenceType in VRecurrence.UpdateState");
}

void VRecurrence::GetDates(VDates& dates, TDateTime fromDate, TDateTime toDate) {
  UpdateState();
  const TDateTime from = StartDate > fromDate ? StartDate : fromDate;
  // An empty EndDate sets no limit, so toDate stands.
  const TDateTime to = EndDate > kEmptyDate && EndDate < toDate ? EndDate : toDate;
  schedule_->GetDates(dates, 0, from, to, 0);
}

int VRecurrence::GetPeriodsPerYear() {
  UpdateState();
  return schedule_->GetPeriodsPerYear();
}

std::string VRecurrence::GetDescription() const {
  std::string text = "Every ";
  // A frequency of 1 or less is left out, giving "Every month" rather than "Every 1 months".
  if (Frequency > 1) text += std::to_string(Frequency) + " ";
  switch (Type) {
    case TRecurrenceType::Yearly:
      text += "year";
      break;
    case TRecurrenceType::Monthly:
      text += "month";
      break;
    case TRecurrenceType::Weekly:
      text += "week";
      break;
  }
  if (Frequency > 1) text += "s";
  return text;
}

int VRecurrence::GetIntervalMonths() const {
  switch (Type) {
    case TRecurrenceType::Yearly:
      // Widened so that a damaged frequency cannot overflow.
      return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{12} * Frequency,
                                                       std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    case TRecurrenceType::Monthly:
      return Frequency;
    case TRecurrenceType::Weekly:
      // Counts four weeks as a month and drops the remainder: 6 weeks give 1, and fewer than 4
      // give 0.
      return Frequency / 4;
  }
  return 0;
}

}  // namespace brantor
