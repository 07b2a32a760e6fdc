#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VRentalProfile;
struct VRentalRow;

// What an item owning a rental profile (a unit or a head lease) does to build or complete it
// for a calculation date.
class VCalcRentalProfile {
 public:
  virtual ~VCalcRentalProfile() = default;

  // Fills an empty or automatic profile.
  virtual void Build(VRentalProfile& profile, TDateTime date) = 0;
  // Completes a profile the user keeps with the computed rows it lacks.
  virtual void Merge(VRentalProfile& profile, TDateTime date) = 0;
  // Sets the amount of one row from its basis.
  virtual void CalcRowAmount(VRentalRow& row, TDateTime date) = 0;
};

}  // namespace brantor
