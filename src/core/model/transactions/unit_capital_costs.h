#pragma once

#include "core/model/costs/cost_list.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VUnit;
class VUnitIterator;

// The capital costs that fall on unit at date, discounted to it: the property's costs that name
// the unit in full, plus share of those of the whole property. includedUnits yields the
// property's included units; share is the unit's part of the property's value. Like the
// property's own capital costs, the result is of the share of the property held.
double UnitCapitalCosts(const VUnit& unit, const VCostList& propertyCosts,
                        VUnitIterator& includedUnits, TDateTime date, double share);

}  // namespace brantor
