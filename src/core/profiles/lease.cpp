/*
 * Copies a lease's terms and shifts its dates.
 */
#include "core/profiles/lease.h"

#include "core/runtime/period.h"

namespace brantor {

void VLease::Assign(const VLease& source) {
  StartDate = source.StartDate;
  ExpiryDate = source.ExpiryDate;
  UpwardOnly = source.UpwardOnly;
  ReviewFrequency = source.ReviewFrequency;
}

void VLease::MoveStartDate(TDateTime date) {
  // The term must be measured while both old dates still stand, before StartDate is overwritten.
  const VPeriod term = PeriodOfTerm(StartDate, ExpiryDate);
  StartDate = date;
  ExpiryDate = PeriodEndDate(term, date);
}

}  // namespace brantor
