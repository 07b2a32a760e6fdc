#pragma once

#include <cstdint>

#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"
#include "core/runtime/period.h"

namespace brantor {

class VRentalProfile;

// When active, the unit is assumed to be re-let again and again on leases of a fixed term, each
// followed by a void, to the end of the projection.
class VRecurringLease {
 public:
  VRecurringLease() = default;
  VRecurringLease(const VRecurringLease&) = delete;
  VRecurringLease& operator=(const VRecurringLease&) = delete;

  void Assign(const VRecurringLease& source);
  // From the first relet (or rent free) of profile on, appends for each assumed lease its reviews
  // every reviewYears at erv, a final void and the next relet at reletPercent of erv, until a
  // relet falls on or after endDate. Raises when profile has no relet and no rent free.
  void AddRelets(VRentalProfile& profile, int reviewYears, TRentBasis basis, double reletPercent,
                 double erv, TDateTime endDate) const;

  bool Active = false;
  // Months of void after each lease before the next letting.
  std::int32_t FinalVoidPeriod = 0;
  // The length of each assumed lease.
  VPeriod LeaseTerm;
};

}  // namespace brantor
