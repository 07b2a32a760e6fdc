/*
 * Filters a property's tenures, units and costs into new lists at each call, holding pointers to
 * the property's own items.
 */
#include "sheets/reports/model_selector.h"

#include "core/model/investment/property.h"

namespace brantor {

std::vector<VTenure*> ModelSelector::LeaseholdTenures() const {
  std::vector<VTenure*> tenures;
  for (VTenure* tenure : property_.Tenures.Items()) {
    if (tenure->HasHeadLease()) tenures.push_back(tenure);
  }
  return tenures;
}

// Excluded units are listed too; a caller that must leave them out has to test Include itself.
std::vector<VUnit*> ModelSelector::LetUnits(const VTenure& tenure) const {
  std::vector<VUnit*> units;
  for (VUnit* unit : property_.Units.Items()) {
    if (tenure.ContainsUnit(*unit)) units.push_back(unit);
  }
  return units;
}

std::vector<VUnit*> ModelSelector::CostUnits(VCost& cost) const {
  if (VUnit* unit = cost.GetApplyUnit()) return {unit};
  const auto all = property_.Units.Items();
  return {all.begin(), all.end()};
}

std::vector<VCost*> ModelSelector::ValuationCosts() const {
  std::vector<VCost*> costs;
  for (VCost* cost : property_.Costs.Items()) {
    // A cost must pass all three tests; one marked for valuations but not recurring is still left
    // out.
    if (cost->IncludeValuation && cost->Type == TCostType::Income &&
        cost->Schedule == TCostSchedule::Recurring) {
      costs.push_back(cost);
    }
  }
  return costs;
}

}  // namespace brantor
