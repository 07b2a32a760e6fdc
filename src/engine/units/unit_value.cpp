/*
 * Values one unit by having the valuation build its income flow, the unit's rules set that flow up
 * and the flow capitalise itself; the versions taking options make a valuation for the one call.
 */
#include "engine/units/unit_value.h"

#include <memory>

#include "core/model/investment/property.h"
#include "engine/income/income_flow.h"
#include "engine/rules/unit_rules.h"
#include "engine/units/unit_valuation.h"

namespace brantor {

double CalcUnitValue(VUnit& unit, VIncomeFlow& flow, const VModelOptions& options, TDateTime date) {
  return CalcUnitValue(unit, flow, VUnitValuation(options), date);
}

double CalcUnitValue(VUnit& unit, VIncomeFlow& flow, const VUnitValuation& valuation,
                     TDateTime date) {
  valuation.BuildCapitalIncome(unit, flow, date);
  const VProperty& property = unit.RequireProperty();
  const std::unique_ptr<VRules> rules = CreateUnitRules(unit);
  rules->Apply(flow, property.UseSingleYield, date);
  if (property.UseSingleYield) {
    const double singleYield = property.SingleYield.Value;
    flow.SetRates(singleYield);
    // The excess flow is a separate flow and may be absent, so it needs the rate set by its own
    // call, before Capitalise runs.
    if (flow.ExcessFlow != nullptr) flow.ExcessFlow->SetRates(singleYield);
  }
  return flow.Capitalise(valuation.Options, date, 0);
}

double GetUnitValue(VUnit& unit, const VModelOptions& options, TDateTime date) {
  return GetUnitValue(unit, VUnitValuation(options), date);
}

double GetUnitValue(VUnit& unit, const VUnitValuation& valuation, TDateTime date) {
  const VProperty& property = unit.RequireProperty();
  VIncomeFlow flow(property.CurrencyCode);
  const double value = CalcUnitValue(unit, flow, valuation, date);
  // A 40 percent share of a unit worth 1,000,000 gives 400,000; a full share skips the arithmetic.
  return property.EquityShare != 100 ? value * property.EquityShare / 100 : value;
}

}  // namespace brantor
