#pragma once

#include "engine/headrent/calc_head_rent.h"

namespace brantor {

class VRentalProfile;

// A head rent that follows the head lease's own rental profile: a fixed rent, or a geared one
// taken as a percentage of the passing rent or the rental value.
class VCalcProfileHeadRent : public VCalcHeadRent {
 public:
  // rentalProfile is the unit's profile as calculated for the valuation, erv its rental value.
  VCalcProfileHeadRent(const VHeadLease& headLease, double erv, const VRentalProfile& rentalProfile)
      : VCalcHeadRent(headLease), RentalProfile(rentalProfile), ERV(erv) {}

  // grossRent is not used: a per-unit head rent is geared to the unit's profile or ERV.
  double Calculate(VLineList* lines, TDateTime date, double grossRent, double portion) override;

  const VRentalProfile& RentalProfile;
  double ERV;

 private:
  double PerUnit(VLineList* lines, TDateTime date, double portion) const;
  double OnTotalGrossRent(VLineList* lines, TDateTime date, double portion) const;
};

}  // namespace brantor
