/*
 * Totals a schedule in two walks over one iterator: the first settles the area unit, the second
 * converts and adds.
 */
#include "reports/analysis/schedule_totals.h"

#include <optional>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/model/units/unit_iterator.h"
#include "core/settings/area_conversion.h"

namespace brantor {

namespace {

// Gives nothing both for mixed units and for no rows at all, and the caller then uses its
// fallback. It can stop midway through the units, so the next walk has to begin with First.
std::optional<TAreaUnit> CommonAreaUnit(VUnitIterator& units) {
  std::optional<TAreaUnit> common;
  for (units.First(); !units.IsDone(); units.Next()) {
    const TAreaUnit unit = units.GetUnit().RequireProperty().Dimensions;
    if (common.has_value() && *common != unit) return std::nullopt;
    common = unit;
  }
  return common;
}

}  // namespace

TScheduleTotals TotalScheduleRows(VUnitIterator& units, const VCurrency& currency,
                                  TAreaUnit fallbackAreaUnit) {
  TScheduleTotals totals;
  totals.AreaUnit = CommonAreaUnit(units).value_or(fallbackAreaUnit);
  for (units.First(); !units.IsDone(); units.Next()) {
    VUnit& unit = units.GetUnit();
    const VProperty& property = unit.RequireProperty();
    // Each rent is read at its own property's date, which may differ within a portfolio.
    totals.Rent += currency.Convert(property.CurrencyCode, unit.GetRentAt(property.Date));
    totals.ERV += currency.Convert(property.CurrencyCode, unit.ERV.Value);
    totals.Area += ConvertArea(property.Dimensions, totals.AreaUnit, unit.Areas.GetTotalArea());
  }
  return totals;
}

}  // namespace brantor
