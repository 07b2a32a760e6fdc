#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VIncomeFlow;
class VUnit;
class VUnitValuation;
struct VModelOptions;

// The unit's capital value at date under its rules, at the property's single yield when the
// property uses one, leaving the capitalised layers in flow. The unit must belong to a property.
double CalcUnitValue(VUnit& unit, VIncomeFlow& flow, const VModelOptions& options, TDateTime date);
double CalcUnitValue(VUnit& unit, VIncomeFlow& flow, const VUnitValuation& valuation,
                     TDateTime date);
// The value of the property's share of the unit at date. Valuing the units of a property one by
// one through one valuation sums the property's totals once, not once for each unit.
double GetUnitValue(VUnit& unit, const VModelOptions& options, TDateTime date);
double GetUnitValue(VUnit& unit, const VUnitValuation& valuation, TDateTime date);

}  // namespace brantor
