/*
 * Charges each unit with its part of the head rent of its tenure. For each tenure with a head
 * lease the constructor makes an item row and the totals that shares are measured against. AddRows
 * then looks up the unit's tenure, calculates its row and adds it to the item row, the section
 * total and the sheet.
 */
#include "engine/dcf/sections/head_rent_builder.h"

#include <algorithm>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/head_rent_row.h"

namespace brantor {

namespace {

constexpr std::int32_t kItemLevel = 2;
constexpr std::int32_t kUnitLevel = 4;
const std::string kCaption = "Head Rent";

}  // namespace

VDCFHeadRentBuilder::VDCFHeadRentBuilder(VProperty& property, const VModelOptions& options,
                                         VDCF& dcf)
    : VDCFGrossRentSubBuilder(kCaption, property.CurrencyCode, dcf),
      Property(property),
      Options(options) {
  for (VTenure* tenure : property.Tenures.Items()) {
    if (!tenure->HasHeadLease()) continue;
    VGrossRentItemRow& itemRow = NewItemRow(*tenure, "", property.Name, kItemLevel);
    itemRow.SetTextCell(0, tenure->Name);
    itemRow.SetTextCell(1, kCaption);
    // Filled in step with the item rows, so a tenure found in tenureTotals_ also has an item row;
    // AddRows relies on this when it dereferences FindItemRow.
    tenureTotals_.emplace_back(tenure, VTenureTotals(*tenure));
  }
}

void VDCFHeadRentBuilder::AddRows(VGrossRentRow& grossRentRow, TDateTime startDate,
                                  TDateTime endDate) {
  VUnit& unit = grossRentRow.Unit;
  VTenure* tenure = unit.GetTenure();
  if (tenure == nullptr || !tenure->HasHeadLease()) return;
  const auto shares = std::ranges::find(tenureTotals_, tenure, &TenureTotals::first);
  // A unit let under another property's tenure bears no head rent here.
  if (shares == tenureTotals_.end()) return;
  const VTenureTotals& totals = shares->second;
  const TApportionMethod method =
      Options.GetApportionMethod(tenure->RequireHeadLease().HeadRentApportionMethod);
  // Unlike a property cost, a head rent row is added to the sheet even when it has no payments.
  auto row = std::make_unique<VHeadRentRow>(
      grossRentRow, totals.GetShare(unit, Property.CurrencyCode, method), *tenure);
  row->CurrencyCode = Property.CurrencyCode;
  row->Level = kUnitLevel;
  row->SetTextCell(0, tenure->Name);
  row->SetTextCell(1, kCaption);
  row->Calculate(Options, &unit.Assumptions.GetGrowth().GetGrowthProfile(), startDate, endDate,
                 DCF.Working);
  // The rent row is still unscaled at this point, so the percentage is applied here, once, before
  // the item row and the total take the payments.
  if (Property.EquityShare != 100) row->Scale(Property.EquityShare / 100);
  VGrossRentItemRow& itemRow = *FindItemRow(*tenure);
  itemRow.AddPayments(*row);
  itemRow.SubRows.Add(*row);
  TotalRow.AddRow(*row);
  DCF.AddRow(std::move(row));
}

}  // namespace brantor
