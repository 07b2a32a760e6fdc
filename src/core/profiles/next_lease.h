#pragma once

#include <cstdint>

#include "core/profiles/cap_profile.h"
#include "core/profiles/profile_ref.h"
#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VRentalProfile;

// The letting assumed after the current lease ends: its rent free, review cycle, the share of
// rental value it is let at, and the capitalisation rates that value it.
class VNextLease {
 public:
  // Refers to its own local capitalisation profile.
  VNextLease();
  // Its local profile under capProfileID when that is free (see VObject).
  explicit VNextLease(const TGUID& capProfileID);
  VNextLease(const VNextLease&) = delete;
  VNextLease& operator=(const VNextLease&) = delete;

  // A source referring to its own local profile makes this one refer to its own.
  void Assign(const VNextLease& source);
  // The referenced profile; the local one, with the reference repaired, when it is gone.
  VCapProfile& GetCapProfile();
  // Appends reviews every ReviewFrequency years after the last letting of profile until one
  // falls on or after endDate, at ReletProbability percent of erv.
  void AddReviews(VRentalProfile& profile, TRentBasis basis, double erv, TDateTime endDate) const;

  // Used when no shared profile is chosen.
  VCapProfile LocalCapProfile;
  // Months of rent free granted on the next letting.
  std::int32_t RentFreePeriod = 0;
  // Years between reviews of the next lease.
  std::int32_t ReviewFrequency = 0;
  // The next letting's rent as a percentage of the rental value.
  double ReletProbability = 0;
  VProfileRef<VCapProfile> CapProfileID{LocalCapProfile};
};

}  // namespace brantor
