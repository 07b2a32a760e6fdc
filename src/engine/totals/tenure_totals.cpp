/*
 * Sums ERV, area and count in one pass over the property's units, skipping those excluded or under
 * another tenure.
 */
#include "engine/totals/tenure_totals.h"

#include "core/model/investment/property.h"

namespace brantor {

VTenureTotals::VTenureTotals(VTenure& tenure) {
  for (VUnit* unit : tenure.RequireProperty().Units.Items()) {
    if (!unit->Include || unit->GetTenure() != &tenure) continue;
    TotalERV += unit->ERV.Value;
    TotalArea += unit->Areas.GetTotalArea();
    ++UnitCount;
  }
}

}  // namespace brantor
