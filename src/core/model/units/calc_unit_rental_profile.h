#pragma once

#include "core/profiles/calc_rental_profile.h"

namespace brantor {

class VUnit;
struct VModelOptions;

// Builds or completes a unit's rental profile under the model's options: the unit's automatic
// profile, or the user's rows merged into it.
class VCalcUnitRentalProfile : public VCalcRentalProfile {
 public:
  VCalcUnitRentalProfile(VUnit& unit, const VModelOptions& options)
      : Unit(unit), Options(options) {}

  void Build(VRentalProfile& profile, TDateTime date) override;
  void Merge(VRentalProfile& profile, TDateTime date) override;
  void CalcRowAmount(VRentalRow& row, TDateTime date) override;

  VUnit& Unit;
  const VModelOptions& Options;
};

}  // namespace brantor
