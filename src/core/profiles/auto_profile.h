#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VRentalProfile;

// Generates the rows of a rental profile that is not kept by the user.
class VAutoProfile {
 public:
  virtual ~VAutoProfile() = default;

  // Replaces the rows of profile by the automatic rows for the calculation date.
  virtual void Build(VRentalProfile& profile, TDateTime date) const = 0;
};

}  // namespace brantor
