/*
 * Spreads the property's costs over its units. The constructor makes one item row per included
 * cost, and AddRows, called for one unit at a time, puts that unit's part of each cost into the
 * sheet, the cost's item row and the section total. The cost list and its IncludeDCF flags must
 * not change in between, as AddRows expects to find an item row for each cost it charges.
 */
#include "engine/dcf/sections/cost_builder.h"

#include <memory>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/totals/share_totals.h"

namespace brantor {

namespace {

constexpr std::int32_t kItemLevel = 3;
constexpr std::int32_t kUnitLevel = 5;

}  // namespace

VDCFCostBuilder::VDCFCostBuilder(VProperty& property, const VShareTotals& totals,
                                 const VModelOptions& options, VDCF& dcf)
    : VDCFGrossRentSubBuilder("Costs", property.CurrencyCode, dcf),
      Property(property),
      Totals(totals),
      Options(options) {
  for (VCost* cost : property.Costs.Items()) {
    if (!cost->IncludeDCF) continue;
    NewItemRow(*cost, cost->Group, property.Name, kItemLevel).SetTextCell(0, cost->Name);
  }
}

void VDCFCostBuilder::AddRows(VGrossRentRow& grossRentRow, TDateTime startDate, TDateTime endDate) {
  VUnit& unit = grossRentRow.Unit;
  const VRateProfile& growth = unit.Assumptions.GetGrowth().GetGrowthProfile();
  for (VCost* cost : Property.Costs.Items()) {
    if (!cost->IncludeDCF || !cost->AppliesTo(unit)) continue;
    const TApportionMethod method = Options.GetApportionMethod(cost->ApportionMethod);
    // A cost with an apply unit falls whole on the unit that AppliesTo let through; others are
    // split by the units' shares.
    const double share =
        cost->GetApplyUnit() != nullptr ? 1 : Totals.GetShare(unit, Property.CurrencyCode, method);
    auto row = std::make_unique<VCostRow>(grossRentRow, share, *cost);
    row->CurrencyCode = Property.CurrencyCode;
    row->Level = kUnitLevel;
    row->SetTextCell(0, cost->Name);
    row->Calculate(&growth, startDate, endDate, DCF.Working);
    if (row->Payments.Count() == 0) continue;
    // EquityShare is a percentage: at 60 each payment is multiplied by 0.6. It comes before the
    // additions below so that the item row and the total take the scaled payments.
    if (Property.EquityShare != 100) row->Scale(Property.EquityShare / 100);
    VGrossRentItemRow& itemRow = *FindItemRow(*cost);
    itemRow.AddPayments(*row);
    itemRow.SubRows.Add(*row);
    TotalRow.AddRow(*row);
    DCF.AddRow(std::move(row));
  }
}

}  // namespace brantor
