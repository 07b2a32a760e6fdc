#pragma once

#include "core/model/costs/cost_list.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VProperty;
class VUnit;
class VUnitIterator;

// The capital costs that fall on unit at date, discounted to it: the property's costs that name
// the unit in full, plus share of those of the whole property. includedUnits yields the
// property's included units; share is the unit's part of the property's value.
double UnitCapitalCosts(const VUnit& unit, const VCostList& propertyCosts,
                        VUnitIterator& includedUnits, TDateTime date, double share);
// The same for a unit of property, of the share of the property held, as the property's own
// capital costs and the unit's value are.
double HeldUnitCapitalCosts(const VUnit& unit, const VProperty& property,
                            VUnitIterator& includedUnits, TDateTime date, double share);

}  // namespace brantor
