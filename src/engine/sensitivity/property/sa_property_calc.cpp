#include "engine/sensitivity/property/sa_property_calc.h"

#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "engine/income/capital_income.h"
#include "engine/income/income.h"
#include "engine/income/income_flow.h"

namespace brantor {

namespace {

// Whether a layer that carries income is capitalised or deferred at a rate below 0, at which no
// value means anything. Only the rates in use count: a layer with nothing to capitalise, such as
// a unit let at no rent, is worth nothing at any rate, and an unused excess rate stepped below 0
// takes nothing away.
bool HasRateBelowZero(const VIncomeFlow& flow) {
  for (int j = 0; j < flow.GetCount(); ++j) {
    const VIncome& layer = flow.GetItem(j);
    if (layer.CapitalisedIncome != 0 && (layer.YPRate < 0 || layer.PVRate < 0)) return true;
  }
  return flow.ExcessFlow != nullptr && HasRateBelowZero(*flow.ExcessFlow);
}

bool HasRateBelowZero(const VCapitalIncome& income) {
  for (int k = 0; k < income.GetCount(); ++k) {
    const VIncomeFlowList& flows = income.GetItem(k).Flows;
    for (int i = 0; i < flows.GetCount(); ++i) {
      if (HasRateBelowZero(flows.GetItem(i))) return true;
    }
  }
  return false;
}

}  // namespace

void VSAPropertyCalc::Calculate(const TSAAxis& colAxis, const TSAAxis& rowAxis) {
  for (const char* name : {"ERV", "Profile Cap Rates", "All Cap Rates", "Eq Yield"}) {
    ApplyCategory(colAxis, rowAxis, name);
  }
  Require(Builder.Calculate(Valuation, Options, Property.Date),
          "The property has no valuation date");
  Valued = !HasRateBelowZero(Valuation.Income);
}

}  // namespace brantor
