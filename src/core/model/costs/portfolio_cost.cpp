/*
 * Copies portfolio costs field by field and tells filled costs from blank ones, which the list's
 * Assign leaves out.
 */
#include "core/model/costs/portfolio_cost.h"

namespace brantor {

VPortfolioCost::VPortfolioCost(VObjectList* ownerList) : VCustomCost(ownerList) {}

bool VPortfolioCost::HasData() const {
  // A named cost counts even with amount 0, and an unnamed one counts with a negative amount.
  return !Name.empty() || Amount != 0;
}

void VPortfolioCost::Assign(const VPortfolioCost& source) {
  Name = source.Name;
  Basis = source.Basis;
  Amount = source.Amount;
  Receipt = source.Receipt;
  ApportionMethod = source.ApportionMethod;
  Date = source.Date;
  Spread = source.Spread;
  Schedule = source.Schedule;
  ApplyInflation = source.ApplyInflation;
  Trigger.Assign(source.Trigger);
  VoidPeriod.Assign(source.VoidPeriod);
  Recurrence.Assign(source.Recurrence);
  LocalGrowthProfile.Assign(source.LocalGrowthProfile);
  GrowthProfileRef.Assign(source.GrowthProfileRef);
}

}  // namespace brantor
