#include "sheets/reports/unit_analysis_worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/runtime/number_format.h"
#include "engine/valuation/valuation.h"
#include "sheet_files.h"
#include "sheets/model/cell_reference.h"
#include "sheets/reports/worksheet_report.h"
#include "support/let_unit_model.h"
#include "support/recording_notifier.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using testing::CsvOf;

// "High Street" valued on 1/1/2007 with Unit 1 (100,000, ERV 120,000, capitalised at 6 % and
// 7 %) and Unit 2 let to "Beta" from 2006 to 2020 at 50,000 (ERV 60,000) at 6.5 % and 7 %.
class UnitAnalysisWorksheetTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  UnitAnalysisWorksheetTest() : second_(AddUnit("Unit 2")) {
    Property.CurrencyCode = "GBP";
    Property.Date = testing::Day(1, 1, 2007);
    Unit.Ref = "U1";
    Unit.Tenant = "Alpha";
    second_.Ref = "U2";
    second_.Tenant = "Beta";
    second_.CurrentRent = Money::FromDouble(50000);
    second_.ERV.Value = 60000;
    second_.Lease.StartDate = testing::Day(1, 1, 2006);
    second_.Lease.ExpiryDate = testing::Day(31, 12, 2020);
    second_.Lease.ReviewFrequency = 5;
    second_.NextReviewDate = testing::Day(1, 1, 2011);
    second_.LocalCapProfile.Method = TCapMethod::TermReversion;
    second_.LocalCapProfile.Rate1.Value = 6.5;
    second_.LocalCapProfile.Rate2.Value = 7;
    renderer_.Table().FileName = paths_.PathOf("UnitAnalysis.ini");
  }

  // The workbook saved and read back, its CSV checked by the desktop converter.
  Workbook Render() {
    const std::string fileName = paths_.PathOf("units.xlsx");
    EXPECT_TRUE(WorksheetReport(renderer_, paths_.Paths()).SaveToFile(fileName));
    csv_ = CsvOf(fileName);
    return ReadWorkbookFile(fileName);
  }

  // Unit 1 measuring 2,000, Unit 2 nothing; the layout Name, Area, the rent and its rate and
  // share, the rental value and its rate and share, from column B.
  void ShowEveryFormulaColumn() {
    Unit.Areas.SetTotalArea(2000, 120000);
    renderer_.Table().Layout.Clear();
    for (const char* key : {"Name", "Area", "CurrentRent", "CurrentRate", "CurrentPerc", "ERV",
                            "ERVRate", "ERVPerc"}) {
      renderer_.Table().AddLayoutColumn(key);
    }
  }

  VUnit& second_;
  testing::TestPaths paths_;
  testing::RecordingNotifier notifier_;
  testing::RecordingProgress progress_;
  UnitAnalysisWorksheetRenderer renderer_{Property, Options, progress_};
  std::string csv_;
};

std::string Text(const Worksheet& sheet, const char* reference) {
  CellReference at;
  EXPECT_TRUE(ParseCellReference(reference, at)) << reference;
  const SheetCell* cell = sheet.CellAt(at.Column, at.Row);
  if (cell == nullptr) return "";
  if (cell->Kind == TCellKind::Number) return FloatToStr(cell->Number);
  return std::string(sheet.TextOf(*cell));
}

double Number(const Worksheet& sheet, const char* reference) {
  CellReference at;
  EXPECT_TRUE(ParseCellReference(reference, at)) << reference;
  const SheetCell* cell = sheet.CellAt(at.Column, at.Row);
  if (cell == nullptr) return -1;
  return cell->Number;  // a formula's result as the file stores it
}

TEST_F(UnitAnalysisWorksheetTest, TheDefaultLayoutListsEachUnitWithTotalsBelow) {
  EXPECT_FALSE(renderer_.Table().LoadFromFile());
  renderer_.AddDefaultLayout();
  const Workbook workbook = Render();
  // One sheet lists every unit.
  ASSERT_EQ(workbook.SheetCount(), 1);
  const Worksheet& sheet = workbook.Sheet(0);
  EXPECT_EQ(sheet.Name(), "High Street");
  EXPECT_EQ(Text(sheet, "A2"), "High Street");

  const std::vector<std::string> headings = {
      "Ref",   "Name",      "Tenant",      "Lease Start", "Break",    "Lease Expiry", "Next Review",
      "Rent",  "Rent Rate", "Rent %",      "ERV",         "ERV Rate", "ERV %",        "Cap 1",
      "Cap 2", "Excess",    "Gross Value", "Purch Costs", "CapEx",    "Net Value"};
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const SheetCell* cell = sheet.CellAt(2 + static_cast<int>(i), 4);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(sheet.TextOf(*cell), headings[i]) << i;
  }
  EXPECT_EQ(sheet.CellAt(22, 4), nullptr);
  EXPECT_EQ(sheet.LastRow(), 7);

  struct Case {
    const char* cell;
    std::string text;
  };
  const Case cases[] = {
      {"B5", "U1"},
      {"C6", "Unit 2"},
      {"D6", "Beta"},
      {"H5", "2010-01-01"},
      {"I5", "100000"},
      {"I6", "50000"},
      {"J5", ""},  // no area: no rate
      {"K5", "=IF(I7<>0, I5/I7,\"\")"},
      {"N6", "=IF(L7<>0, L6/L7,\"\")"},
      {"O5", "0.06"},
      {"O6", "0.065"},
      {"P6", "0.07"},
      {"Q6", ""},
      {"I7", "=SUM(I5:I6)"},
      {"J7", ""},
      {"K7", "=SUM(K5:K6)"},
      {"L7", "=SUM(L5:L6)"},
      {"U7", "=SUM(U5:U6)"},
  };
  for (const Case& c : cases) {
    if (c.cell[0] == 'H') {
      EXPECT_EQ(Number(sheet, c.cell), testing::Day(1, 1, 2010));
    } else {
      EXPECT_EQ(Text(sheet, c.cell), c.text) << c.cell;
    }
  }
  // The shares divide by the totals of 150,000 rent and 180,000 rental value.
  EXPECT_EQ(Number(sheet, "I7"), 150000);
  EXPECT_EQ(Number(sheet, "L7"), 180000);
  // The units' parts add up to the property's value, each net of its share of costs.
  const VValuation& valuation = GetValuation(Property);
  EXPECT_NEAR(Number(sheet, "R5") + Number(sheet, "R6"), valuation.Gross, 0.01);
  for (const char* row : {"5", "6"}) {
    const auto at = [&](char col) { return Number(sheet, (std::string(1, col) + row).c_str()); };
    EXPECT_NEAR(at('U'), at('R') - at('S') + at('T'), 0.01) << row;
  }
  EXPECT_NE(csv_.find("High Street"), std::string::npos);
  EXPECT_EQ(renderer_.Table().GetLayoutNames(), std::vector<std::string>{"Default"});
}

// A roof renewal of 100,000 due on the valuation date is deducted from the whole at 100 %, and
// at the share from a share: -100,000, -75,000, -50,000. Each unit bears its part of it by its
// part of the value, at the same share as its gross value, so the units' capital costs and net
// values add up to the property's.
TEST_F(UnitAnalysisWorksheetTest, UnitsAddUpToTheirPropertyAtEveryShare) {
  std::unique_ptr<VCost> roof = Property.Costs.NewCost();
  roof->Name = "Roof renewal";
  roof->Basis = TCostBasis::Amount;
  roof->Amount = 100000;
  roof->Type = TCostType::Capital;
  roof->Date = Property.Date;
  Property.Costs.Add(roof.release());
  renderer_.AddDefaultLayout();
  for (const double share : {100.0, 75.0, 50.0}) {
    Property.EquityShare = share;
    const Workbook workbook = Render();
    const Worksheet& sheet = workbook.Sheet(0);
    const VValuation& valuation = GetValuation(Property);
    ASSERT_NEAR(valuation.CapitalCosts.Total, -1000 * share, 0.005) << share;
    EXPECT_NEAR(Number(sheet, "T7"), -1000 * share, 0.01) << share;
    EXPECT_NEAR(Number(sheet, "R7"), valuation.Gross, 0.01) << share;
    EXPECT_NEAR(Number(sheet, "U7"),
                valuation.Gross - valuation.PurchaseCosts.PurchasersCosts.Total +
                    valuation.CapitalCosts.Total,
                0.01)
        << share;
  }
}

TEST_F(UnitAnalysisWorksheetTest, AVacantUnitShowsNoRentAndItsOwnProfileAsLocal) {
  second_.CurrentRent = Money();
  second_.Lease.StartDate = testing::Day(1, 1, 2008);
  for (const char* key :
       {"Name", "CurrentRent", "CurrentPerc", "CapProfile", "Area", "CurrentRate"}) {
    renderer_.Table().AddLayoutColumn(key);
  }
  const Workbook workbook = Render();
  const Worksheet& sheet = workbook.Sheet(0);
  EXPECT_EQ(Text(sheet, "C6"), "0");
  EXPECT_EQ(Number(sheet, "D6"), 0);
  EXPECT_EQ(Text(sheet, "E5"), "Local");
  // With Area shown the rate is a formula whose zero divisor shows nothing.
  EXPECT_EQ(Text(sheet, "G6"), "=IF(F6<>0, C6/F6,\"\")");
  EXPECT_EQ(Text(sheet, "F7"), "=SUM(F5:F6)");
}

// Every formula stores the result it shows, for a spreadsheet that shows stored results. The
// shares divide the units' 100,000 and 50,000 rent by 150,000, two thirds and one third, and
// their 120,000 and 60,000 rental value by 180,000, the same; each share column sums to 1.
// With every formula column shown and Unit 1 measuring 2,000 while Unit 2 has no area, Unit 1's
// rates are 100,000 / 2,000 = 50 and 120,000 / 2,000 = 60, Unit 2's show nothing, and the
// totals' rates are 150,000 / 2,000 = 75 and 180,000 / 2,000 = 90.
TEST_F(UnitAnalysisWorksheetTest, EveryFormulaStoresTheResultItShows) {
  using testing::ExpectedResult;
  const std::string fileName = paths_.PathOf("units.xlsx");
  renderer_.AddDefaultLayout();
  {
    const Workbook workbook = Render();
    const Worksheet& sheet = workbook.Sheet(0);
    // The valuation columns' totals add up the amounts of the rows, an empty one counting 0.
    const auto sum = [&](char col) {
      double total = 0;
      for (int row : {5, 6}) {
        const SheetCell* cell = sheet.CellAt(col - 'A' + 1, row);
        if (cell != nullptr && cell->Kind == TCellKind::Number) total += cell->Number;
      }
      return total;
    };
    ASSERT_GT(sum('R'), 1e6);
    testing::ExpectStoredResults(testing::StoredFormulas(fileName),
                                 std::vector<ExpectedResult>{{"K5", 2.0 / 3},
                                                             {"K6", 1.0 / 3},
                                                             {"N5", 2.0 / 3},
                                                             {"N6", 1.0 / 3},
                                                             {"I7", 150000.0},
                                                             {"K7", 1.0},
                                                             {"L7", 180000.0},
                                                             {"N7", 1.0},
                                                             {"R7", sum('R')},
                                                             {"S7", sum('S')},
                                                             {"T7", sum('T')},
                                                             {"U7", sum('U')}});
  }
  ShowEveryFormulaColumn();
  const Workbook workbook = Render();
  EXPECT_EQ(Text(workbook.Sheet(0), "G5"), "120000");
  EXPECT_EQ(Text(workbook.Sheet(0), "C6"), "");
  testing::ExpectStoredResults(testing::StoredFormulas(fileName),
                               std::vector<ExpectedResult>{{"E5", 50.0},
                                                           {"E6", std::string()},
                                                           {"F5", 2.0 / 3},
                                                           {"F6", 1.0 / 3},
                                                           {"H5", 60.0},
                                                           {"H6", std::string()},
                                                           {"I5", 2.0 / 3},
                                                           {"I6", 1.0 / 3},
                                                           {"C7", 2000.0},
                                                           {"D7", 150000.0},
                                                           {"E7", 75.0},
                                                           {"F7", 1.0},
                                                           {"G7", 180000.0},
                                                           {"H7", 90.0},
                                                           {"I7", 1.0}});
}

// The desktop's spreadsheet program shows the stored results as they are: the shares and rates
// of the layout of every formula column, as above.
TEST_F(UnitAnalysisWorksheetTest, TheDesktopSpreadsheetShowsEveryShareAndRate) {
  ShowEveryFormulaColumn();
  Render();
  const std::optional<std::string> csv =
      testing::SpreadsheetCsvOf(paths_.PathOf("units.xlsx"), paths_.Folder());
  if (!csv) GTEST_SKIP() << "soffice is not installed: the sheet is not shown";
  for (const char* line : {",Unit 1,2000,100000,50,66.6666666666667%,120000,60,66.6666666666667%",
                           ",Unit 2,,50000,,33.3333333333333%,60000,,33.3333333333333%",
                           ",,2000,150000,75,100%,180000,90,100%"}) {
    EXPECT_NE(csv->find(std::string(line) + "\n"), std::string::npos) << line << "\n" << *csv;
  }
}

TEST_F(UnitAnalysisWorksheetTest, APropertyWithoutUnitsIsRefused) {
  Property.Units.Clear();
  renderer_.AddDefaultLayout();
  const std::string fileName = paths_.PathOf("none.xlsx");
  EXPECT_FALSE(WorksheetReport(renderer_, paths_.Paths()).SaveToFile(fileName));
  EXPECT_EQ(notifier_.informations, std::vector<std::string>{"Property has no units."});
}

}  // namespace
}  // namespace brantor
