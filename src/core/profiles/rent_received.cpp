/*
 * Turns the fields that say how a rent is collected into a payment schedule and answers queries
 * from it. GetDates, GetPaymentsPerYear and GetSchedule each call UpdateState first, so a changed
 * field takes effect at the next query without any notice. UpdateState refreshes a held
 * quarter-day set in place or replaces schedule_ with what CreateSchedule makes. GetDescription
 * reads the fields alone and leaves the schedule untouched.
 */
#include "core/profiles/rent_received.h"

#include <string>

#include "core/options/options.h"
#include "core/runtime/error.h"

namespace brantor {

// The lookup is borrowed, not owned, so a profile passed in must outlive this object.
VRentReceived::VRentReceived(const VQuarterDaysProfile* quarterDays) : quarterDays_(quarterDays) {}

void VRentReceived::Assign(const VRentReceived& source) {
  QuarterDaysProfileName = source.QuarterDaysProfileName;
  WeekDay = source.WeekDay;
  Advance = source.Advance;
  Recurrence = source.Recurrence;
  Frequency = source.Frequency;
  DayOfMonth = source.DayOfMonth;
  MonthOfYear = source.MonthOfYear;
}

const VQuarterDaysProfile& VRentReceived::QuarterDays() const {
  return quarterDays_ != nullptr ? *quarterDays_ : *VOptions::Instance().QuarterDaysProfile;
}

std::unique_ptr<VSchedule> VRentReceived::CreateSchedule() const {
  switch (Recurrence) {
    case TRentRecurrence::QuarterDays:
      return QuarterDays().CreateQuarterDays(QuarterDaysProfileName);
    case TRentRecurrence::Weekly:
      return VSchedule::CreateWeekly(static_cast<int>(WeekDay), Frequency);
    case TRentRecurrence::Monthly:
      return VSchedule::CreateMonthly(DayOfMonth, Frequency);
    case TRentRecurrence::Quarterly:
      return VSchedule::CreateQuarterly(DayOfMonth, MonthOfYear);
    case TRentRecurrence::HalfYearly:
      return VSchedule::CreateHalfYearly(DayOfMonth, MonthOfYear);
    case TRentRecurrence::Yearly:
      return VSchedule::CreateYearly(DayOfMonth, MonthOfYear);
  }
  // Reached when no case names the value. The message says UpdateState because that is the only
  // caller.
  RaiseError("Unknown Recurrence in VRentReceived.UpdateState!");
}

void VRentReceived::UpdateState() {
  // Every rent of a cash flow asks for its schedule, so a quarter-day set is copied into the one
  // already held rather than made anew.
  auto* held = dynamic_cast<VQuarterDays*>(schedule_.get());
  // The recurrence is tested too, since the held set may date from before Recurrence was changed.
  const VQuarterDays* set = held != nullptr && Recurrence == TRentRecurrence::QuarterDays
                                ? QuarterDays().Find(QuarterDaysProfileName)
                                : nullptr;
  if (set != nullptr) {
    held->Name = set->Name;
    held->Assign(*set);
    return;
  }
  // A pointer handed out earlier by GetSchedule dangles from here on, while the in-place refresh
  // above keeps it valid. Resetting first also leaves no stale schedule behind if CreateSchedule
  // raises.
  schedule_.reset();
  schedule_ = CreateSchedule();
}

void VRentReceived::GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                             int countAfter) {
  UpdateState();
  if (schedule_ == nullptr) {
    dates.Clear();
    return;
  }
  schedule_->GetDates(dates, countBefore, startDate, endDate, countAfter);
}

int VRentReceived::GetPaymentsPerYear() {
  UpdateState();
  return schedule_ != nullptr ? schedule_->GetPeriodsPerYear() : 0;
}

VSchedule* VRentReceived::GetSchedule() {
  UpdateState();
  return schedule_.get();
}

std::string VRentReceived::GetDescription() const {
  switch (Recurrence) {
    case TRentRecurrence::QuarterDays:
      return QuarterDaysProfileName + " Qtr Days";
    case TRentRecurrence::Weekly:
      // Both 0 and 1 read as "Weekly", while 3 gives "Every 3 Weeks".
      return Frequency < 2 ? "Weekly" : "Every " + std::to_string(Frequency) + " Weeks";
    case TRentRecurrence::Monthly:
      return Frequency < 2 ? "Monthly" : "Every " + std::to_string(Frequency) + " Months";
    case TRentRecurrence::Quarterly:
      return "Quarterly";
    case TRentRecurrence::HalfYearly:
      return "Half-Yearly";
    case TRentRecurrence::Yearly:
      return "Yearly";
  }
  return {};
}

}  // namespace brantor
