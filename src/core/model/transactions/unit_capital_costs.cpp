/*
 * Works out a unit's part of a property's capital costs by sorting them into two groups and
 * running the same calculation on each.
 */
#include "core/model/transactions/unit_capital_costs.h"

#include <vector>

#include "core/model/investment/property.h"
#include "core/model/transactions/capital_costs.h"

namespace brantor {

double UnitCapitalCosts(const VUnit& unit, const VCostList& propertyCosts,
                        VUnitIterator& includedUnits, TDateTime date, double share) {
  std::vector<VCost*> unitCosts;
  std::vector<VCost*> wholePropertyCosts;
  for (VCost* cost : propertyCosts.Items()) {
    // A cost naming the unit is never also shared out. With 100 on the unit, 1,000 on the whole
    // property and a share of 0.25, the result is 350.
    if (cost->IsForUnit(unit)) {
      unitCosts.push_back(cost);
    } else if (cost->IsForProperty()) {
      wholePropertyCosts.push_back(cost);
    }
  }
  VCapitalCosts capitalCosts;
  capitalCosts.Calculate(unitCosts, includedUnits, date);
  const double unitTotal = capitalCosts.Total;
  capitalCosts.Calculate(wholePropertyCosts, includedUnits, date);
  return unitTotal + share * capitalCosts.Total;
}

double HeldUnitCapitalCosts(const VUnit& unit, const VProperty& property,
                            VUnitIterator& includedUnits, TDateTime date, double share) {
  // EquityShare is a percentage: at 50, half of the unit's costs remain.
  return UnitCapitalCosts(unit, property.Costs, includedUnits, date, share) * property.EquityShare /
         100;
}

}  // namespace brantor
