/*
 * Steps the ERVs directly in the property's units, so whatever reads ERV.Value during a run sees
 * the stepped figure. Save has to come before the first step, because steps are measured from the
 * saved base, and Restore ends the run.
 */
#include "engine/sensitivity/property/sa_unit_erv_category.h"

#include "core/model/investment/property.h"
#include "core/options/currency_format.h"

namespace brantor {

void VSAPropertyUnitERVCategory::ApplyToItem(int itemIndex, int stepIndex, int stepCount,
                                             TSACalc& calc) {
  GetUnit(itemIndex).ERV.SetStep(stepIndex, stepCount, Percentage, Step);
}

// Ignores the Included flags, which TSAAxis::Apply checks when it moves items one by one.
void VSAPropertyUnitERVCategory::ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) {
  for (int index = 0; index < GetItemCount(); ++index) {
    ApplyToItem(index, stepIndex, stepCount, calc);
  }
}

// Covers units that are not included as well, so Restore is right whichever way the items were
// stepped.
void VSAPropertyUnitERVCategory::Save() {
  for (VUnit* unit : Property.Units.Items()) unit->ERV.Save();
}

void VSAPropertyUnitERVCategory::Restore() noexcept {
  for (VUnit* unit : Property.Units.Items()) unit->ERV.Restore();
}

std::string VSAPropertyUnitERVCategory::GetItemValueText(int index) const {
  return FormatCurrencyAmount(Property.CurrencyCode, ",0", GetUnit(index).ERV.Value);
}

}  // namespace brantor
