/*
 * Reads the property's ERV, area and unit count once; later changes to its units do not reach
 * these totals.
 */
#include "engine/totals/property_totals.h"

#include "core/model/investment/property.h"

namespace brantor {

VPropertyTotals::VPropertyTotals(VProperty& property)
    : TotalERV(property.GetERV()),
      TotalArea(property.GetArea()),
      UnitCount(property.GetUnitCount()) {}

}  // namespace brantor
