/*
 * Answers what VRules::Apply asks about a head lease from its rate assumptions and its lease's
 * expiry date, and builds the rules on the heap. The exit variant replaces the method and the two
 * rates alone, so the term limit and the excess rate still come from the head lease itself.
 */
#include "engine/rules/head_lease_rules.h"

#include "core/model/tenures/head_lease.h"
#include "engine/income/income_flow.h"

namespace brantor {

TCapMethod VHeadLeaseRules::GetCapMethod() const {
  return HeadLease.GetRateAssumptions().GetMethod();
}

VRatePair VHeadLeaseRules::GetRates() const {
  const VRateAssumptions& rates = HeadLease.GetRateAssumptions();
  return {rates.GetRate1(), rates.GetRate2()};
}

TDateTime VHeadLeaseRules::GetOverageEndDate() const {
  return HeadLease.Lease.ExpiryDate;
}

double VHeadLeaseRules::GetExcessRate() const {
  return HeadLease.GetRateAssumptions().GetExcessRate();
}

// Holds for every head lease, so outside the initial yield method Apply goes on to set the sinking
// fund and tax rate.
bool VHeadLeaseRules::SetTermLimit(VIncomeFlow& flow) const {
  flow.EndDate = HeadLease.Lease.ExpiryDate;
  return true;
}

TCapMethod VHeadLeaseExitRules::GetCapMethod() const {
  return ExitRates.GetExitMethod();
}

VRatePair VHeadLeaseExitRules::GetRates() const {
  return {ExitRates.GetExitRate1(), ExitRates.GetExitRate2()};
}

std::unique_ptr<VRules> CreateHeadLeaseRules(VHeadLease& headLease) {
  return std::make_unique<VHeadLeaseRules>(headLease, headLease.GetValuationSettings());
}

// The rules keep references to the head lease, its exit rates and the settings, so all three must
// outlive them.
std::unique_ptr<VRules> CreateHeadLeaseExitRules(VHeadLease& headLease) {
  return std::make_unique<VHeadLeaseExitRules>(headLease, headLease.GetExitRateAssumptions(),
                                               headLease.GetValuationSettings());
}

}  // namespace brantor
