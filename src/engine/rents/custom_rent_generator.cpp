/*
 * Lists the dates on which a rent falls due, taken from its pattern's schedule.
 */
#include "engine/rents/custom_rent_generator.h"

#include "core/runtime/error.h"

namespace brantor {

bool VCustomRentGenerator::GetPaymentDates(VRentReceived& rentReceived, TDateTime startDate,
                                           TDateTime endDate, VDates& dates, int& paymentsPerYear) {
  // Emptied before the schedule is looked for, so that room reused by a caller keeps no dates of
  // an earlier lease.
  dates.Empty();
  VSchedule* schedule = rentReceived.GetSchedule();
  if (schedule == nullptr) return false;
  paymentsPerYear = schedule->GetPeriodsPerYear();
  if (paymentsPerYear < 1) {
    RaiseError("Rent received " + rentReceived.GetDescription() +
               " gives fewer than one payment a year");
  }
  schedule->GetDates(dates, 1, startDate, endDate, 1);
  return true;
}

}  // namespace brantor
