/*
 * Builds a small fund in memory, exports it to a workbook with a property sheet and a unit sheet,
 * and checks headings, rows, formats and step counts against figures set by hand. One test goes
 * the whole way round: it saves the workbook, clears the source model, imports the file into a new
 * model and compares the result field by field with a freshly built fund. The last test saves to a
 * path taken by a folder and expects an error. A helper turns a sheet row into a list of texts, so
 * that expected rows can be written as plain strings.
 */
#include "sheets/export/workbook_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../sheet_files.h"
#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "core/runtime/guid.h"
#include "core/runtime/text_compare.h"
#include "engine/valuation/valuation.h"
#include "sheets/import/cell_value_text.h"
#include "sheets/import/workbook_import.h"
#include "sheets/model/workbook.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// A fund of two properties in two currencies: a London office in pounds with two let units,
// a Paris shop in euros with one, and a plot in pounds without units.
class TwoCurrencyFund {
 public:
  // The order in which properties are added is the order of their rows in the export: London in
  // row 2, Paris in row 3 and the plot in row 4. The units follow the same order on their own
  // sheet, so the tests can address rows by number.
  TwoCurrencyFund() {
    VProperty& london = AddProperty("L1", "London Office", "GBP");
    london.Address = {"1 Wall", "London", "Greater London", "EC2 1AA", "England"};
    london.Categories.SetValue("Region", "South East");
    // The export heads this column "Sector", without the blanks around the name.
    london.Categories.SetValue(" Sector ", "Office");
    london.Purchase.Date = Day(1, 3, 2019);
    london.Purchase.Gross = Money::FromDouble(1250000.5);
    london.Purchase.Net = Money::FromDouble(1180000.25);
    VValuation& valuation = GetValuation(london);
    valuation.Gross = 2500000.5;
    valuation.Net = 2350000.75;
    valuation.NetSay = 2350000;
    // Comes out as 5.123, since yields are written to three decimals; 6.0004 below comes out as 6.
    valuation.InitialYield = 5.12345;
    valuation.ReversionaryYield = 6.5;
    valuation.EquivalentYield = 6.0004;
    VUnit& ground = AddUnit(london, "G", "Ground floor", "Acme Ltd");
    ground.Lease.StartDate = Day(25, 3, 2015);
    ground.Lease.ExpiryDate = Day(24, 3, 2030);
    ground.NextReviewDate = Day(25, 3, 2025);
    ground.CurrentRent = Money::FromDouble(125000.5);
    ground.ERV.Value = 140000;
    ground.LocalCapProfile.Rate1.Value = 5.25;
    ground.LocalCapProfile.Rate2.Value = 6.75;
    ground.LocalCapProfile.ExcessRate.Value = 8.125;
    ground.LocalGrowthProfile.SetRate(0, 2.5);
    // The final void and the two rent-free periods differ, 6, 3 and 9, so a mix-up of their
    // columns would show.
    ground.FinalVoidPeriod = 6;
    ground.RentFreePeriod = 3;
    ground.NextLease.RentFreePeriod = 9;
    ground.Categories.SetValue("Use", "Office");
    VUnit& first = AddUnit(london, "1", "First floor", "");
    // A void at the start sets this unit apart from the let ones; the import test leaves out the
    // lease dates of such a unit.
    first.InitialVoidPeriod = 12;
    first.ERV.Value = 90000;
    first.Categories.SetValue("Floor", "1");

    VProperty& paris = AddProperty("P1", "Rue de Rivoli", "EUR");
    paris.Address.Town = "Paris";
    paris.Address.Country = "France";
    // Falls in the column headed "Region", the spelling met first.
    paris.Categories.SetValue("region", "Europe");
    VUnit& shop = AddUnit(paris, "S", "Shop", "Boulangerie");
    shop.Lease.StartDate = Day(1, 1, 2018);
    shop.Lease.ExpiryDate = Day(31, 12, 2026);
    shop.CurrentRent = Money::FromDouble(80000);
    shop.ERV.Value = 85000;
    shop.LocalCapProfile.Rate1.Value = 4.5;
    shop.Categories.SetValue("  Use", "Retail");

    AddProperty("X1", "Plot", "GBP");
  }

  VModel Model;

 private:
  VProperty& AddProperty(const std::string& ref, const std::string& name,
                         const std::string& currency) {
    VProperty& property = Model.Portfolio.Properties.AddProperty();
    property.Ref = ref;
    property.Name = name;
    property.CurrencyCode = currency;
    property.Date = Day(31, 3, 2021);
    return property;
  }
  static VUnit& AddUnit(VProperty& property, const std::string& ref, const std::string& name,
                        const std::string& tenant) {
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Ref = ref;
    unit->Name = name;
    unit->Tenant = tenant;
    // Points the unit at its own profiles, the ones the constructor sets rates in.
    unit->CapProfileRef.SetObject(unit->LocalCapProfile);
    unit->GrowthProfileRef.SetObject(unit->LocalGrowthProfile);
    // Taken before release, which leaves the unique_ptr empty. The list then owns the unit, and
    // the caller fills it in through this reference.
    VUnit& added = *unit;
    property.Units.Add(unit.release());
    return added;
  }
};

// The texts of a row, with column col at index col - 1. Gaps between cells become empty texts, so
// cells in columns 1 and 4 alone give four entries. Columns after the last cell are left out, so
// the result can be shorter than the sheet is wide.
std::vector<std::string> Row(const Workbook& workbook, int sheet, int row) {
  const Worksheet& worksheet = workbook.Sheet(sheet);
  std::vector<std::string> texts;
  for (int col = 1; col <= worksheet.MaxColumns(); ++col) {
    if (worksheet.CellAt(col, row) == nullptr) continue;
    while (static_cast<int>(texts.size()) < col - 1) texts.emplace_back();
    texts.push_back(CellValueText(workbook, worksheet, col, row));
  }
  return texts;
}

// Takes the fixed headings by value and adds to that copy; "Region" becomes "#Category(Region)".
std::vector<std::string> Headings(std::vector<std::string> fixed,
                                  const std::vector<std::string>& categories) {
  for (const std::string& name : categories) fixed.push_back("#Category(" + name + ")");
  return fixed;
}

TEST(WorkbookExportTest, HeadsEachSheetWithItsColumnsAndOneColumnPerCategoryName) {
  TwoCurrencyFund fund;
  const std::vector<std::string> propertyColumns = {
      "Ref",           "Name",         "Town",          "County",  "Postcode",
      "Country",       "CurrencyCode", "ValuationDate", "Gross",   "Net",
      "Say",           "InitialYield", "RevYield",      "EqYield", "PurchaseDate",
      "PurchaseGross", "PurchaseNet"};
  const std::vector<std::string> unitColumns = {"Ref",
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
  struct Case {
    bool ids;
    std::vector<std::string> propertyStart;
    std::vector<std::string> unitStart;
  };
  // Without identities the property sheet has no extra column and the unit sheet starts with the
  // property's reference. With them the property sheet gains ID in front, and the unit sheet gains
  // PropertyID before that reference and the unit's own ID after it.
  for (const Case& test : {Case{false, {}, {"PropertyRef"}},
                           Case{true, {"ID"}, {"PropertyID", "PropertyRef", "ID"}}}) {
    SCOPED_TRACE(test.ids);
    TExcelExport exporter(fund.Model);
    exporter.ExportIDs = test.ids;
    const Workbook workbook = exporter.BuildWorkbook();
    ASSERT_EQ(workbook.SheetNames(), (std::vector<std::string>{"Properties", "Units"}));
    std::vector<std::string> properties = test.propertyStart;
    properties.insert(properties.end(), propertyColumns.begin(), propertyColumns.end());
    // Names met first are kept as first spelt, trimmed, each once ignoring case.
    EXPECT_EQ(Row(workbook, 0, 1), Headings(properties, {"Region", "Sector"}));
    std::vector<std::string> units = test.unitStart;
    units.insert(units.end(), unitColumns.begin(), unitColumns.end());
    // The ground floor brings Use and the first floor brings Floor; the shop's "  Use" adds no
    // further column.
    EXPECT_EQ(Row(workbook, 1, 1), Headings(units, {"Use", "Floor"}));
  }
}

TEST(WorkbookExportTest, WritesARowForEveryPropertyAndUnitStepsOnceForEachAndCountsThemAll) {
  TwoCurrencyFund fund;
  TExcelExport exporter(fund.Model);
  int steps = 0;
  // Must be set before BuildWorkbook, which makes the calls.
  exporter.OnStep = [&] { ++steps; };
  const Workbook workbook = exporter.BuildWorkbook();
  // Three properties and three units: the plot without units has no unit row.
  EXPECT_EQ(exporter.GetUnitCount(), 6);
  // The steps match GetUnitCount, so that count can serve as the maximum of a progress display.
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(workbook.Sheet(0).LastRow(), 4);
  EXPECT_EQ(workbook.Sheet(1).LastRow(), 4);

  EXPECT_EQ(Row(workbook, 0, 2),
            (std::vector<std::string>{"L1", "London Office", "London", "Greater London", "EC2 1AA",
                                      "England", "GBP", "31/03/2021", "2500000.5", "2350000.75",
                                      "2350000", "5.123", "6.5", "6", "01/03/2019", "1250000.5",
                                      "1180000.25", "South East", "Office"}));
  // No dates: empty cells; no category of that name: an empty cell.
  EXPECT_EQ(Row(workbook, 0, 4)[0], "X1");
  // These are PurchaseDate, Region and Sector. They are read one by one because Row leaves out
  // trailing columns without cells and may be too short to index.
  for (const int col : {15, 18, 19}) {
    EXPECT_EQ(CellValueText(workbook, workbook.Sheet(0), col, 4), "") << col;
  }
  EXPECT_EQ(Row(workbook, 1, 2)[0], "L1");
  const std::vector<std::string> ground = Row(workbook, 1, 2);
  // Compares the first 18 columns, PropertyRef to ReletRentFreePeriod. CapitalValue, ZoneARate,
  // AreaITZA and the categories are left out.
  EXPECT_EQ(std::vector<std::string>(ground.begin(), ground.begin() + 18),
            (std::vector<std::string>{"L1", "G", "Ground floor", "Acme Ltd", "25/03/2015",
                                      "24/03/2030", "125000.5", "140000", "25/03/2025", "0", "5.25",
                                      "6.75", "8.125", "2.5", "0", "6", "3", "9"}));
  // Column 12 is InitialYield; the cell carries its three decimals as a number format.
  EXPECT_EQ(workbook.Sheet(0).StyleOf(*workbook.Sheet(0).CellAt(12, 2)).NumberFormat, "0.000");
}

TEST(WorkbookExportTest, AnExportedFundImportsBackAsItWas) {
  TwoCurrencyFund fund;
  testing::TestPaths paths;
  const std::string fileName = paths.PathOf("Fund.xlsx");
  // Noted now, since the model is cleared before the comparison. The unit identities go into one
  // flat list, property by property.
  std::vector<std::string> propertyIDs;
  std::vector<std::string> unitIDs;
  for (const VProperty* property : fund.Model.Portfolio.Properties.Items()) {
    propertyIDs.push_back(GUIDToText(property->GetID()));
    for (const VUnit* unit : property->Units.Items()) unitIDs.push_back(GUIDToText(unit->GetID()));
  }
  {
    TExcelExport exporter(fund.Model);
    // Without the ID columns the file would carry no identities to compare.
    exporter.ExportIDs = true;
    exporter.SaveToFile(fileName, paths.Paths());
  }
  // The model the workbook came from goes first, so that its identities are free again.
  VModel imported;
  fund.Model.Clear();
  // AnalyseWorkbook is given the file name and Import takes none, so the analysis has to come
  // first.
  TExcelImport import(imported, {});
  import.AnalyseWorkbook(fileName);
  ASSERT_TRUE(import.Import());

  // A second fund built the same way gives the expected fields, as the first has been cleared.
  // Identities are compared with the texts noted above instead.
  TwoCurrencyFund expected;
  VPropertyList& properties = imported.Portfolio.Properties;
  // Asserted rather than expected, because the loop below reads three items by index.
  ASSERT_EQ(properties.GetCount(), 3);
  int unitIndex = 0;
  for (int i = 0; i < 3; ++i) {
    const VProperty& got = *properties.GetItem(i);
    const VProperty& want = *expected.Model.Portfolio.Properties.GetItem(i);
    SCOPED_TRACE(want.Ref);
    EXPECT_EQ(GUIDToText(got.GetID()), propertyIDs[i]);
    EXPECT_EQ(got.Ref, want.Ref);
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.Address.Town, want.Address.Town);
    EXPECT_EQ(got.Address.County, want.Address.County);
    EXPECT_EQ(got.Address.PostCode, want.Address.PostCode);
    EXPECT_EQ(got.CurrencyCode, want.CurrencyCode);
    EXPECT_EQ(got.Date, want.Date);
    EXPECT_EQ(got.Categories.GetValue("Region"), want.Categories.GetValue("Region"));
    ASSERT_EQ(got.Units.GetCount(), want.Units.GetCount());
    // unitIndex runs on across the properties to match the flat list: G is 0, 1 is 1 and S is 2.
    for (int u = 0; u < want.Units.GetCount(); ++u, ++unitIndex) {
      const VUnit& gotUnit = *got.Units.GetItem(u);
      const VUnit& wantUnit = *want.Units.GetItem(u);
      SCOPED_TRACE(wantUnit.Ref);
      EXPECT_EQ(GUIDToText(gotUnit.GetID()), unitIDs[unitIndex]);
      EXPECT_EQ(gotUnit.Ref, wantUnit.Ref);
      EXPECT_EQ(gotUnit.Name, wantUnit.Name);
      EXPECT_EQ(gotUnit.Tenant, wantUnit.Tenant);
      EXPECT_EQ(gotUnit.CurrentRent, wantUnit.CurrentRent);
      EXPECT_EQ(gotUnit.ERV.Value, wantUnit.ERV.Value);
      EXPECT_EQ(gotUnit.NextReviewDate, wantUnit.NextReviewDate);
      EXPECT_EQ(gotUnit.FinalVoidPeriod, wantUnit.FinalVoidPeriod);
      EXPECT_EQ(gotUnit.RentFreePeriod, wantUnit.RentFreePeriod);
      EXPECT_EQ(gotUnit.NextLease.RentFreePeriod, wantUnit.NextLease.RentFreePeriod);
      EXPECT_EQ(gotUnit.InitialVoidPeriod, wantUnit.InitialVoidPeriod);
      EXPECT_EQ(gotUnit.LocalCapProfile.Rate1.Value, wantUnit.LocalCapProfile.Rate1.Value);
      EXPECT_EQ(gotUnit.LocalCapProfile.Rate2.Value, wantUnit.LocalCapProfile.Rate2.Value);
      EXPECT_EQ(gotUnit.LocalCapProfile.ExcessRate.Value,
                wantUnit.LocalCapProfile.ExcessRate.Value);
      EXPECT_EQ(gotUnit.LocalGrowthProfile.GetRate(0), wantUnit.LocalGrowthProfile.GetRate(0));
      for (int c = 0; c < wantUnit.Categories.Count(); ++c) {
        const VCategory& category = wantUnit.Categories.GetCategory(c);
        // The export trims category names, so the shop's "  Use" has to be looked up as "Use".
        EXPECT_EQ(gotUnit.Categories.GetValue(TrimText(category.Name)), category.Value);
      }
      // A let unit keeps its lease; the void unit's lease is the one its void implies.
      if (wantUnit.InitialVoidPeriod == 0) {
        // Reached for the ground floor and the shop, which have no void at the start; the first
        // floor, with 12, is passed over.
        EXPECT_EQ(gotUnit.Lease.StartDate, wantUnit.Lease.StartDate);
        EXPECT_EQ(gotUnit.Lease.ExpiryDate, wantUnit.Lease.ExpiryDate);
      }
    }
  }
}

TEST(WorkbookExportTest, AFileThatCannotBeSavedSaysSoAndLeavesTheOldFile) {
  TwoCurrencyFund fund;
  testing::TestPaths paths;
  const std::string folder = paths.PathOf("Folder.xlsx");
  // A folder already holds the target name, so a file cannot be put in its place and the save has
  // to fail.
  std::filesystem::create_directory(folder);
  TExcelExport exporter(fund.Model);
  try {
    // Getting past this call means that no error was raised. An error of another type is not
    // caught here and fails the test as well.
    exporter.SaveToFile(folder, paths.Paths());
    ADD_FAILURE() << "saved over a folder";
  } catch (const EVError& error) {
    // rfind limited to position 0 finds the text just at the start, so whatever follows the line
    // break is left unchecked.
    EXPECT_EQ(std::string(error.what()).rfind("Unable to save file " + folder + "\n", 0), 0u)
        << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace brantor
