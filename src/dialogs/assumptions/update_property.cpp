/*
 * Carries out the bulk commands on one property at a time; setting stores the given value as it
 * is, while stepping reads the old value first and limits the result.
 */
#include "dialogs/assumptions/update_property.h"

#include <algorithm>

#include "core/model/investment/property.h"
#include "dialogs/assumptions/assumption_columns.h"

namespace brantor {

double ClampBulkYield(double yield) {
  return std::clamp(yield, 0.0, kMaxBulkYield);
}

void TSetYield::Apply(VProperty& property, int column) const {
  SetYield(property.GlobalAssumptions, column, value_);
}

void TAdjustYield::Apply(VProperty& property, int column) const {
  VGlobalAssumptions& assumptions = property.GlobalAssumptions;
  // The sum is clamped, not the step: 0.1 stepped by -0.25 ends at 0.
  SetYield(assumptions, column, ClampBulkYield(GetYield(assumptions, column) + step_));
}

void TSetPeriod::Apply(VProperty& property, int column) const {
  SetPeriod(property.GlobalAssumptions, column, months_);
}

void TAdjustPeriod::Apply(VProperty& property, int column) const {
  VGlobalAssumptions& assumptions = property.GlobalAssumptions;
  // At 99 months a further +1 stays at 99.
  SetPeriod(assumptions, column,
            std::clamp(GetPeriod(assumptions, column) + step_, 0, kMaxBulkPeriod));
}

}  // namespace brantor
