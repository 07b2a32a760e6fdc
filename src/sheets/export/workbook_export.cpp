/*
 * Turns the model's portfolio into a workbook of two sheets, one row per property and one row per
 * unit, and saves it to a file. Category names are gathered from the whole portfolio first,
 * because they decide the last columns of each sheet and the headings are written before the data.
 * Cells are placed purely by the order of the calls, so the calls in BuildWorkbook must keep step
 * with the heading lists, including the ID columns that ExportIDs switches on. Properties show the
 * figures of their valuation, while each unit is valued as its row is written.
 */
#include "sheets/export/workbook_export.h"

#include <string_view>
#include <vector>

#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "core/runtime/guid.h"
#include "core/runtime/number_format.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/income/income_flow.h"
#include "engine/units/unit_value.h"
#include "engine/valuation/valuation.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_files.h"

namespace brantor {

namespace {

// Must show as many decimals as SheetRows::Rate rounds to.
constexpr const char* kRateFormat = "0.000";

// The column names of one sheet: its fixed columns, then one per category name.
std::vector<std::string> CategoryNames(const std::vector<const VCategoryList*>& lists) {
  // Names that SameText holds equal share one column, under the spelling met first, and the
  // columns keep the order of first appearance. For example " Use ", "Region" and "Use" give "Use"
  // and "Region".
  std::vector<std::string> names;
  for (const VCategoryList* list : lists) {
    for (int i = 0; i < list->Count(); ++i) {
      const std::string name(TrimText(list->GetCategory(i).Name));
      // A category with a blank name gets no column, so its value does not reach the sheet.
      if (name.empty()) continue;
      bool known = false;
      for (const std::string& seen : names) known = known || SameText(seen, name);
      if (!known) names.push_back(name);
    }
  }
  return names;
}

// The value of the category whose trimmed name is name; empty when the object has none.
std::string CategoryValue(const VCategoryList& list, std::string_view name) {
  // The first match wins, so a second category of the same name on one object is not exported. The
  // name passed in must already be trimmed, as those from CategoryNames are; only the list's side
  // is trimmed here.
  for (int i = 0; i < list.Count(); ++i) {
    const VCategory& category = list.GetCategory(i);
    if (SameText(TrimText(category.Name), name)) return category.Value;
  }
  return "";
}

// One sheet written row by row, a cell at a time from column A.
class SheetRows {
 public:
  // Holds the sheet by reference, so the sheet must outlive this writer.
  explicit SheetRows(Worksheet& sheet) : sheet_(sheet) {}

  // Has to be called before the first cell of each row, the top one included, since row_ starts at
  // 0 and rows count from 1. The column goes back to 0 because each writer steps forward before it
  // writes.
  void NextRow() {
    ++row_;
    col_ = 0;
  }
  void Text(std::string_view text) { sheet_.SetText(++col_, row_, text); }
  void Number(double value) { sheet_.SetNumber(++col_, row_, value); }
  // As the rate shows: to three decimals.
  void Rate(double value) {
    // The stored number itself is rounded, not just its display: 7.2546 is kept as 7.255, so
    // formulas on the sheet work with the figure the reader sees.
    Number(TextToFloat(FormatFixed(value, 3)));
    // Number has already moved col_ on, so this formats the cell just written.
    sheet_.SetNumberFormat(col_, row_, kRateFormat);
  }
  // The column moves on even when the date is not set. The cell stays empty and the cells after it
  // remain under their own headings.
  void Date(TDateTime date) {
    ++col_;
    if (date > 0) sheet_.SetDate(col_, row_, date);
  }
  void Skip() { ++col_; }
  void Headings(const std::vector<std::string>& headings) {
    NextRow();
    for (const std::string& heading : headings) Text(heading);
  }
  // Writes one cell per column name and not per category the object holds, with empty text where
  // it has none. The names must be the same list, in the same order, that made the headings.
  void Categories(const VCategoryList& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) Text(CategoryValue(list, name));
  }

 private:
  Worksheet& sheet_;
  int row_ = 0;
  int col_ = 0;
};

// Category headings follow the fixed ones, wrapped so that they can be told apart from them:
// "Region" becomes "#Category(Region)".
std::vector<std::string> Headings(std::vector<std::string> fixed,
                                  const std::vector<std::string>& categoryNames) {
  for (const std::string& name : categoryNames) fixed.push_back("#Category(" + name + ")");
  return fixed;
}

std::vector<std::string> PropertyHeadings(bool ids, const std::vector<std::string>& categories) {
  std::vector<std::string> fixed = {"Ref",        "Name",    "Town",         "County",
                                    "Postcode",   "Country", "CurrencyCode", "ValuationDate",
                                    "Gross",      "Net",     "Say",          "InitialYield",
                                    "RevYield",   "EqYield", "PurchaseDate", "PurchaseGross",
                                    "PurchaseNet"};
  if (ids) fixed.insert(fixed.begin(), "ID");
  return Headings(std::move(fixed), categories);
}

std::vector<std::string> UnitHeadings(bool ids, const std::vector<std::string>& categories) {
  std::vector<std::string> fixed = {"PropertyRef",
                                    "Ref",
                                    "Name",
                                    "Tenant",
                                    "LeaseStartDate",
                                    "LeaseExpiryDate",
                                    "CurrentRent",
                                    "ERV",
                                    "NextReviewDate",
                                    "TotalArea",
                                    "CapRate1",
                                    "CapRate2",
                                    "ExcessCapRate",
                                    "GrowthRate",
                                    "InitialVoidPeriod",
                                    "FinalVoidPeriod",
                                    "RentFreePeriod",
                                    "ReletRentFreePeriod",
                                    "CapitalValue",
                                    "ZoneARate",
                                    "AreaITZA"};
  if (ids) {
    // The order of the two inserts matters. ID first goes in behind PropertyRef, then PropertyID
    // goes to the front, giving PropertyID, PropertyRef, ID, Ref, which is the order the unit rows
    // are written in. Swapped, the same offsets would put ID before PropertyRef.
    fixed.insert(fixed.begin() + 1, "ID");
    fixed.insert(fixed.begin(), "PropertyID");
  }
  return Headings(std::move(fixed), categories);
}

}  // namespace

// Counts one for each property and one for each of its units, which equals the number of times
// BuildWorkbook calls OnStep. Two properties with 3 and 0 units give 5. A new step there needs a
// matching count here.
int TExcelExport::GetUnitCount() const {
  int count = 0;
  for (const VProperty* property : model_.Portfolio.Properties.Items()) {
    count += 1 + property->Units.GetCount();
  }
  return count;
}

Workbook TExcelExport::BuildWorkbook() {
  // OnStep is optional; when it is not set the export runs without reporting progress.
  const auto step = [this] {
    if (OnStep) OnStep();
  };
  // These are borrowed pointers into the model's own objects, so the portfolio must not change
  // before the names have been read from them.
  std::vector<const VCategoryList*> propertyCategories;
  std::vector<const VCategoryList*> unitCategories;
  for (const VProperty* property : model_.Portfolio.Properties.Items()) {
    propertyCategories.push_back(&property->Categories);
    for (const VUnit* unit : property->Units.Items()) unitCategories.push_back(&unit->Categories);
  }
  Workbook workbook;

  Worksheet& properties = workbook.AddWorksheet();
  properties.SetName("Properties");
  const std::vector<std::string> propertyNames = CategoryNames(propertyCategories);
  const std::vector<std::string> propertyHeadings = PropertyHeadings(ExportIDs, propertyNames);
  SheetRows propertyRows(properties);
  propertyRows.Headings(propertyHeadings);
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    const VValuation& valuation = GetValuation(*property);
    propertyRows.NextRow();
    // Takes the same flag as PropertyHeadings; if the two differed, every later cell would be one
    // column off its heading.
    if (ExportIDs) propertyRows.Text(GUIDToText(property->GetID()));
    propertyRows.Text(property->Ref);
    propertyRows.Text(property->Name);
    propertyRows.Text(property->Address.Town);
    propertyRows.Text(property->Address.County);
    propertyRows.Text(property->Address.PostCode);
    propertyRows.Text(property->Address.Country);
    propertyRows.Text(property->CurrencyCode);
    propertyRows.Date(property->Date);
    propertyRows.Number(valuation.Gross);
    propertyRows.Number(valuation.Net);
    propertyRows.Number(valuation.NetSay);
    propertyRows.Rate(valuation.InitialYield);
    // The reversionary yield comes before the equivalent one, as in the headings.
    propertyRows.Rate(valuation.ReversionaryYield);
    propertyRows.Rate(valuation.EquivalentYield);
    propertyRows.Date(property->Purchase.Date);
    propertyRows.Number(property->Purchase.Gross.ToDouble());
    propertyRows.Number(property->Purchase.Net.ToDouble());
    propertyRows.Categories(property->Categories, propertyNames);
    step();
  }
  // Runs once the rows are in, so that the widths can allow for the data. The heading count gives
  // the last column, with the ID and category columns included.
  properties.AutoFitColumns(1, static_cast<int>(propertyHeadings.size()));

  Worksheet& units = workbook.AddWorksheet();
  units.SetName("Units");
  const std::vector<std::string> unitNames = CategoryNames(unitCategories);
  const std::vector<std::string> unitHeadings = UnitHeadings(ExportIDs, unitNames);
  SheetRows unitRows(units);
  unitRows.Headings(unitHeadings);
  for (VProperty* property : model_.Portfolio.Properties.Items()) {
    for (VUnit* unit : property->Units.Items()) {
      unitRows.NextRow();
      // The property's ID and reference are repeated on each of its units' rows, which ties a unit
      // to its row on the first sheet.
      if (ExportIDs) unitRows.Text(GUIDToText(property->GetID()));
      unitRows.Text(property->Ref);
      if (ExportIDs) unitRows.Text(GUIDToText(unit->GetID()));
      unitRows.Text(unit->Ref);
      unitRows.Text(unit->Name);
      unitRows.Text(unit->Tenant);
      unitRows.Date(unit->Lease.StartDate);
      unitRows.Date(unit->Lease.ExpiryDate);
      unitRows.Number(unit->CurrentRent.ToDouble());
      unitRows.Number(unit->ERV.Value);
      unitRows.Date(unit->NextReviewDate);
      unitRows.Number(unit->Areas.GetTotalArea());
      const VCapProfile& cap = unit->GetCapProfile();
      unitRows.Rate(cap.Rate1.Value);
      unitRows.Rate(cap.Rate2.Value);
      unitRows.Rate(cap.ExcessRate.Value);
      const VRateProfile& growth = unit->GetGrowthProfile();
      // A profile without a yearly rate has no rate to show.
      if (growth.GetCount() > 0) {
        // Only the profile's first rate is shown, however many it holds.
        unitRows.Rate(growth.GetRate(0));
      } else {
        unitRows.Skip();
      }
      unitRows.Number(unit->InitialVoidPeriod);
      unitRows.Number(unit->FinalVoidPeriod);
      unitRows.Number(unit->RentFreePeriod);
      unitRows.Number(unit->NextLease.RentFreePeriod);
      // Each unit gets a fresh flow in its property's currency, so no income carries over from the
      // unit before. Only the returned value is used here; the flow itself is dropped.
      VIncomeFlow flow(property->CurrencyCode);
      unitRows.Number(RoundHalfUp(CalcUnitValue(*unit, flow, model_.Options, property->Date)));
      unitRows.Rate(unit->Areas.GetZoneARate());
      unitRows.Number(unit->Areas.GetITZA());
      unitRows.Categories(unit->Categories, unitNames);
      step();
    }
  }
  units.AutoFitColumns(1, static_cast<int>(unitHeadings.size()));
  return workbook;
}

// The workbook is built outside the try block, so an error in a valuation passes through
// unchanged. Only an EVError raised while saving is reworded, with the file name put before the
// original message.
void TExcelExport::SaveToFile(const std::string& fileName, const VPaths& paths) {
  const Workbook workbook = BuildWorkbook();
  try {
    SaveWorkbook(workbook, fileName, paths);
  } catch (const EVError& error) {
    RaiseError("Unable to save file " + fileName + "\n\n" + error.what());
  }
}

}  // namespace brantor
