/*
 * Writes the rent section of a property's sheet. AddRows walks the included units in sorted order;
 * for each one AddUnitRow calculates the rent, lets the registered builders add their rows, then
 * scales and totals it, and an item row for the grouped view follows. The sub-builders' item
 * sections come after the loop because their item rows gather payments from all the included
 * units.
 */
#include "engine/dcf/sections/gross_rent_builder.h"

#include <memory>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/sections/gross_rent_sub_builder.h"
#include "engine/dcf/sections/unit_section_builder.h"

namespace brantor {

namespace {

constexpr std::uint32_t kRentColor = 12639424;  // pale green
constexpr std::int32_t kRentExcelColor = 35;
const std::string kCaption = "Gross Rent";

}  // namespace

VDCFGrossRentBuilder::VDCFGrossRentBuilder(VProperty& property, const VModelOptions& options,
                                           VDCF& dcf)
    : VDCFSectionBuilder(kCaption, property.CurrencyCode),
      Property(property),
      Options(options),
      DCF(dcf) {}

void VDCFGrossRentBuilder::AddRows(TDateTime startDate, TDateTime purchaseDate,
                                   TDateTime saleDate) {
  DCF.AddBandRow(kCaption, 1);
  // Sorting the property's own list would reorder the model under the user.
  const std::unique_ptr<VUnitList> units = Property.Units.CreateShallowCopy();
  units->Sort(Options.UnitSort);
  // NewItemRow falls back to the same "(none)", so the units' item rows and those of the
  // sub-builders share one "Property" value.
  const std::string propertyName = ItemFieldText(Property.Name, "(none)");
  DCF.TreeData.AddGroupValue("Section", kCaption);
  DCF.TreeData.AddGroupValue("Property", propertyName);
  for (VUnit* unit : units->Items()) {
    if (!unit->Include) continue;
    const VGrossRentRow& row = AddUnitRow(*unit, startDate, purchaseDate, saleDate);
    std::unique_ptr<VGrossRentItemRow> itemRow = DCF.NewItemRow(*unit);
    itemRow->SetField("Group", "Ungrouped");
    itemRow->SetField("Section", kCaption);
    itemRow->SetField("Property", propertyName);
    itemRow->CurrencyCode = Property.CurrencyCode;
    itemRow->ShowCellsOf(row);
    // The unit row's captions themselves, as the row lives as long as the item row.
    itemRow->Cells.Show(0, row.Cells);
    DCF.TreeData.AddItemRow(DCF.AddItemRow(std::move(itemRow)));
  }
  for (VDCFGrossRentSubBuilder* builder : subBuilders_) builder->AddItemSection();
}

VGrossRentRow& VDCFGrossRentBuilder::AddUnitRow(VUnit& unit, TDateTime startDate,
                                                TDateTime purchaseDate, TDateTime saleDate) {
  const VRateProfile& growth = unit.Assumptions.GetGrowth().GetGrowthProfile();
  auto owned = std::make_unique<VGrossRentRow>(unit, DCF.TakeUnitRowRoom());
  owned->CurrencyCode = Property.CurrencyCode;
  owned->Level = 1;
  owned->Color = kRentColor;
  owned->ExcelColorIndex = kRentExcelColor;
  owned->SetTextCell(0, unit.GetSortText(Options.Column1));
  owned->SetTextCell(1, unit.GetSortText(Options.Column2));
  owned->Calculate(Options, &growth, startDate, purchaseDate, saleDate, DCF.Working,
                   &paymentDates_);
  // The rent row joins the sheet before the builders run, so the rows they add for the unit come
  // after it. The move leaves owned empty; from here on only the reference is used.
  VGrossRentRow& row = DCF.AddRow(std::move(owned));
  // Head rent and cost rows apply the equity share themselves. Were the rent scaled first,
  // whatever they derive from it would carry the share twice: at 50, a quarter instead of a half.
  for (VDCFGrossRentSubBuilder* builder : subBuilders_) builder->AddRows(row, startDate, saleDate);
  for (VDCFCustomSectionBuilder* builder : unitBuilders_) {
    builder->AddRows(unit, startDate, saleDate);
  }
  if (Property.EquityShare != 100) row.Scale(Property.EquityShare / 100);
  // Added after scaling, so the section total holds the property's equity share of the rent and
  // not the whole.
  TotalRow.AddRow(row);
  DCF.LayoutRowAhead(row);
  return row;
}

}  // namespace brantor
