#pragma once

#include "core/model/assumptions/cap_profile_rate_assumptions.h"

namespace brantor {

class VHeadLease;

// A head lease's capitalisation rates, read from the cap profile it uses.
class VHeadLeaseRateAssumptions : public VCapProfileRateAssumptions {
 public:
  explicit VHeadLeaseRateAssumptions(VHeadLease& headLease) : headLease_(headLease) {}

 protected:
  const VCapProfile& GetCapProfile() const override;

 private:
  VHeadLease& headLease_;
};

// A head lease's exit rates: the profile's exit rates when it has any, else its rates.
class VHeadLeaseExitRateAssumptions : public VCapProfileExitRateAssumptions {
 public:
  explicit VHeadLeaseExitRateAssumptions(VHeadLease& headLease) : headLease_(headLease) {}

 protected:
  const VCapProfile& GetCapProfile() const override;

 private:
  VHeadLease& headLease_;
};

}  // namespace brantor
