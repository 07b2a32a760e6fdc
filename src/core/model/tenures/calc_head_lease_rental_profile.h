#pragma once

#include "core/profiles/calc_rental_profile.h"

namespace brantor {

class VHeadLease;

// Builds the automatic rental profile of a head lease: its start, the reviews that passed at the
// current rent and the next review at its basis (every later one too when the rent is geared).
class VCalcHeadLeaseRentalProfile : public VCalcRentalProfile {
 public:
  explicit VCalcHeadLeaseRentalProfile(const VHeadLease& headLease) : headLease_(headLease) {}

  void Build(VRentalProfile& profile, TDateTime date) override;
  // A fresh automatic profile with the user's own reviews and steps kept in it.
  void Merge(VRentalProfile& profile, TDateTime date) override;
  void CalcRowAmount(VRentalRow& row, TDateTime date) override;

 private:
  const VHeadLease& headLease_;
};

}  // namespace brantor
