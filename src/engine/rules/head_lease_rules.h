#pragma once

#include <memory>

#include "engine/rules/rules.h"

namespace brantor {

class VExitRateAssumptions;
class VHeadLease;

// Capitalises a head rent: no over-rent, the head lease's rates and a term that ends with the
// head lease.
class VHeadLeaseRules : public VRules {
 public:
  VHeadLeaseRules(VHeadLease& headLease, const VValuationSettings& settings)
      : VRules(settings), HeadLease(headLease) {}

  bool HasOverage() const override { return false; }
  TCapMethod GetCapMethod() const override;
  VRatePair GetRates() const override;
  TDateTime GetOverageEndDate() const override;
  double GetERV() const override { return 0; }
  double GetExcessRate() const override;
  bool SetTermLimit(VIncomeFlow& flow) const override;

  VHeadLease& HeadLease;
};

// The same at the exit of a cash flow, with the exit rates and method.
class VHeadLeaseExitRules : public VHeadLeaseRules {
 public:
  VHeadLeaseExitRules(VHeadLease& headLease, const VExitRateAssumptions& exitRates,
                      const VValuationSettings& settings)
      : VHeadLeaseRules(headLease, settings), ExitRates(exitRates) {}

  TCapMethod GetCapMethod() const override;
  VRatePair GetRates() const override;

  const VExitRateAssumptions& ExitRates;
};

// Over the head lease and its property's settings in force.
std::unique_ptr<VRules> CreateHeadLeaseRules(VHeadLease& headLease);
std::unique_ptr<VRules> CreateHeadLeaseExitRules(VHeadLease& headLease);

}  // namespace brantor
