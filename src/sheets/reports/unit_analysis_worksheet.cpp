/*
 * Sets up the unit analysis table for one property and writes it to the workbook's current sheet.
 * The constructor defines the columns by the keys that UnitAnalysisData answers to; a layout then
 * picks keys and their order, with AddDefaultLayout giving the built-in one. Render values the
 * property before the table is written, as the rows work out each unit's share from that
 * valuation.
 */
#include "sheets/reports/unit_analysis_worksheet.h"

#include "core/model/investment/property.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/analysis_formats.h"
#include "sheets/reports/analysis_sheet.h"

namespace brantor {

UnitAnalysisWorksheetRenderer::UnitAnalysisWorksheetRenderer(VProperty& property,
                                                             const VModelOptions& options,
                                                             VProgress& progress)
    : PropertyWorksheetRenderer(property, options),
      progress_(progress),
      data_(property, options),
      table_(data_) {
  // Amounts are shown in the property's own currency, as the unit data converts nothing.
  const AnalysisFormats formats(property.CurrencyCode);
  table_.DefineColumn("Name", "Name", "");
  table_.DefineColumn("Ref", "Ref", "");
  table_.DefineColumn("Tenant", "Tenant", "");
  DefineRentColumns(table_, formats);
  // The first entry spells out the pair type that the others are built as, so whichever entry
  // comes first has to name it.
  for (const auto& [key, caption] : {std::pair{"LeaseStartDate", "Lease Start"},
                                     {"NextReviewDate", "Next Review"},
                                     {"LeaseExpiryDate", "Lease Expiry"},
                                     {"BreakDate", "Break"}}) {
    table_.DefineColumn(key, caption, "");
  }
  table_.DefineColumn("ZoneARate", "Zone A", formats.Money2).AlignRight();
  table_.DefineColumn("AreaITZA", "ITZA", formats.Plain2).AlignRight();
  table_.DefineColumn("CapProfile", "Cap Profile", "");
  table_.DefineColumn("Rate1", "Cap 1", formats.Percent).AlignRight();
  table_.DefineColumn("Rate2", "Cap 2", formats.Percent).AlignRight();
  table_.DefineColumn("ExcessRate", "Excess", formats.Percent).AlignRight();
  DefineValueColumns(table_, formats);
}

void UnitAnalysisWorksheetRenderer::AddDefaultLayout() {
  // The default order comes from this list, not from the definitions: Ref leads although Name is
  // defined first.
  for (const char* key : {"Ref",
                          "Name",
                          "Tenant",
                          "LeaseStartDate",
                          "BreakDate",
                          "LeaseExpiryDate",
                          "NextReviewDate",
                          "CurrentRent",
                          "CurrentRate",
                          "CurrentPerc",
                          "ERV",
                          "ERVRate",
                          "ERVPerc",
                          "Rate1",
                          "Rate2",
                          "ExcessRate",
                          "GrossValue",
                          "PurchCosts",
                          "CapEx",
                          "NetValue"}) {
    table_.AddLayoutColumn(key);
  }
  table_.SaveLayout("Default", table_.Layout);
}

bool UnitAnalysisWorksheetRenderer::Render(Workbook& workbook) {
  // The order of the two calls matters: PrepareItems values the property, and the && leaves the
  // sheet unwritten when it answers false.
  return PrepareItems(property_.Units.GetCount(), "Property has no units.") &&
         WriteAnalysisSheet(workbook.Current(), table_, progress_, property_.Name);
}

}  // namespace brantor
