/*
 * Runs the property on a single yield stepped around its equivalent yield. Save values the
 * property first, then makes the result the single yield and switches the property to it; the
 * steps move that yield, and Restore brings back the earlier choice and figure.
 */
#include "engine/sensitivity/property/sa_eq_yield_category.h"

#include "core/model/investment/property.h"
#include "engine/valuation/valuation.h"

namespace brantor {

void VSAPropertyEqYieldCategory::ApplyToItem(int itemIndex, int stepIndex, int stepCount,
                                             TSACalc& calc) {
  // There is one yield for the whole property, so the item index plays no part.
  ApplyToAll(stepIndex, stepCount, calc);
}

void VSAPropertyEqYieldCategory::ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) {
  Property.SingleYield.SetStep(stepIndex, stepCount, Percentage, Step);
}

void VSAPropertyEqYieldCategory::Save() {
  // Nothing changes before the valuation, so its failure leaves nothing to put back.
  const double equivalentYield = CalcEquivalentYield();
  SavedUseSingleYield = Property.UseSingleYield;
  // Copied before the equivalent yield overwrites it, since SingleYield.Save() below runs on the
  // new value.
  SavedSingleYield = Property.SingleYield.Value;
  Property.SingleYield.Value = equivalentYield;
  Property.SingleYield.Save();
  Property.UseSingleYield = true;
}

void VSAPropertyEqYieldCategory::Restore() noexcept {
  Property.UseSingleYield = SavedUseSingleYield;
  Property.SingleYield.Value = SavedSingleYield;
}

double VSAPropertyEqYieldCategory::CalcEquivalentYield() {
  VValuation valuation;
  Builder.Calculate(valuation, Options, Property.Date);
  return valuation.EquivalentYield;
}

}  // namespace brantor
