#pragma once

#include <cstdint>

#include "core/profiles/auto_profile.h"
#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"

namespace brantor {

class IUnitLeaseFacts;

// A unit's automatic rental profile from its lease facts: an initial void or holding over
// before the lease starts, the lease start with any rent free, reviews on the review cycle, a
// final void at the end of the term and the relet at the next lease's rent. The rows come in
// that order and are not sorted.
class VNormalProfile : public VAutoProfile {
 public:
  // finalVoid and reletRentFree in months; rentFreeERV is the model's option to take the ERV at
  // the end of a rent free still running.
  VNormalProfile(const IUnitLeaseFacts& unit, std::int32_t finalVoid, std::int32_t reletRentFree,
                 bool rentFreeERV);

  void Build(VRentalProfile& profile, TDateTime date) const override;

 private:
  void AddStartRows(VRentalProfile& profile, TDateTime date) const;
  // Whether review is one of the reviews every cycle from the lease start before termEnd.
  bool OnLeaseCycle(TDateTime review, TDateTime termEnd) const;
  void AddReviewRows(VRentalProfile& profile, TDateTime termEnd, TDateTime date) const;
  void AddEndRows(VRentalProfile& profile, TDateTime termEnd) const;

  const IUnitLeaseFacts& unit_;
  std::int32_t reletRentFree_;
  std::int32_t finalVoid_;
  bool rentFreeERV_;
};

}  // namespace brantor
