/*
 * Shows a unit's rental value and rates as grown to each column's value date. AddRows first fills
 * a base row with the growth projection per column, then makes each requested row by multiplying
 * that base by one of the unit's figures. The growth is thus worked out once per unit, however
 * many rows are asked for.
 */
#include "engine/dcf/sections/rental_value_builder.h"

#include <memory>
#include <string>

#include "core/model/investment/property.h"
#include "core/runtime/display_text.h"
#include "engine/dcf/dcf.h"

namespace brantor {

namespace {

// Each value of base times factor, explained by base's lines and how factor applies.
std::unique_ptr<VValueRow> ScaledRow(VValueRow& base, double factor, const std::string& detail,
                                     const std::string& pattern) {
  auto row = std::make_unique<VValueRow>(base.GetCount());
  for (int j = 0; j < base.GetCount(); ++j) {
    const double value = factor * base.GetValue(j);
    row->SetValue(j, value);
    // The growth lines go in before the factor and the result, so the explanation reads in the
    // order of the calculation.
    row->AddDetails(j, base.GetDetails(j));
    row->AddDetails(j, {"Applied to " + detail, "Result = " + DisplayNumberText(pattern, value)});
  }
  return row;
}

}  // namespace

void VDCFRentalValueBuilder::AddRows(VUnit& unit, TDateTime /*startDate*/, TDateTime /*endDate*/) {
  // With none of the three rows asked for, the projections are not worked out at all.
  if (!DCF.Settings.CalcRentalValue && !DCF.Settings.CalcRentalRate && !DCF.Settings.CalcZoneARate)
    return;
  const VRateProfile& growth = unit.Assumptions.GetGrowth().GetGrowthProfile();
  VValueRow base(DCF.Columns.GetCount());
  for (int j = 0; j < base.GetCount(); ++j) {
    // The projection also writes its explanation into the base's details, which ScaledRow carries
    // into each row. A projection of 1.1 turns a rental value of 50,000 into 55,000.
    base.SetValue(j, growth.GetProjection(&base.GetDetails(j), DCF.Settings.StartDate,
                                          DCF.Columns.GetItem(j).ValueDate));
  }
  const double erv = unit.ERV.Value;
  const double area = unit.Areas.GetTotalArea();
  const double zoneARate = unit.Areas.GetZoneARate();
  const auto add = [&](const std::string& caption, double factor, const std::string& detail,
                       const std::string& pattern) {
    std::unique_ptr<VValueRow> row = ScaledRow(base, factor, detail, pattern);
    row->SetTextCell(0, caption);
    row->Level = 1;
    row->CurrencyCode = Property.CurrencyCode;
    // The pattern also picks the cell format: ",0" leaves the row's own formats in place, and the
    // rates get two decimals.
    if (pattern != ",0") {
      row->DisplayFormat = ",0.00";
      row->ExcelFormat = "#,##0.00";
    }
    DCF.AddRow(std::move(row));
  };
  const std::string ervText = DisplayNumberText(",0", erv);
  if (DCF.Settings.CalcRentalValue) add("Rental Value", erv, "Rental Value = " + ervText, ",0");
  // The test on area prevents a division by zero. A value of 50,000 over an area of 400 gives a
  // rate of 125.00.
  if (DCF.Settings.CalcRentalRate && area != 0) {
    add("Rental Rate", erv / area,
        "Rental Rate = " + ervText + " / " + DisplayNumberText(",0", area), ",0.00");
  }
  if (DCF.Settings.CalcZoneARate && zoneARate != 0) {
    add("Zone A Rate", zoneARate, "Zone A Rate = " + DisplayNumberText("0.00", zoneARate), ",0.00");
  }
}

}  // namespace brantor
