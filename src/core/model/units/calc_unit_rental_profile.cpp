/*
 * Hands each step of a rental-profile calculation to the unit, adding the model options.
 */
#include "core/model/units/calc_unit_rental_profile.h"

#include "core/model/units/unit.h"

namespace brantor {

void VCalcUnitRentalProfile::Build(VRentalProfile& profile, TDateTime date) {
  Unit.BuildAutoProfile(profile, date, Options);
}

void VCalcUnitRentalProfile::Merge(VRentalProfile& profile, TDateTime date) {
  Unit.MergeAutoProfile(profile, date, Options);
}

// The date is not needed, because a row's amount follows from its basis alone.
void VCalcUnitRentalProfile::CalcRowAmount(VRentalRow& row, TDateTime /*date*/) {
  Unit.CalcRowAmount(row);
}

}  // namespace brantor
