#include "sheets/reports/property_analysis_worksheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"
#include "core/model/investment/virtual_portfolio.h"
#include "core/runtime/number_format.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "sheet_files.h"
#include "sheets/reports/worksheet_report.h"
#include "support/expect_error.h"
#include "support/let_unit_model.h"
#include "support/recording_notifier.h"
#include "support/recording_progress.h"
#include "support/unit_facts.h"
#include "support/won_tower.h"

namespace brantor {
namespace {

using testing::Day;

// A sterling fund on its own rates (0.5 pounds to the dollar) holding "London" in pounds and
// "Boston" in dollars, each with one unit of 1,000 square feet let from 2005 to 2014 at 6.5 %,
// valued on 1/1/2007 with a cash flow over five years.
class PropertyAnalysisWorksheetTest : public ::testing::Test {
 protected:
  PropertyAnalysisWorksheetTest() {
    testing::KnowPounds();
    fund_.Name = "Fund";
    fund_.CurrencyCode = "GBP";
    fund_.Date = Day(1, 1, 2007);
    fund_.ExchangeRates = "(local)";
    fund_.LocalExchangeRates.SetRate("USD", "GBP", 0.5);
    fund_.LocalExchangeRates.SetRate("GBP", "USD", 2);
    AddProperty("L1", "London", "GBP", 80000, 100000);
    AddProperty("B1", "Boston", "USD", 40000, 50000);
  }

  VProperty& AddProperty(const char* ref, const char* name, const char* currency, double rent,
                         double erv) {
    VProperty& property = fund_.Properties.AddProperty();
    property.Ref = ref;
    property.Name = name;
    property.CurrencyCode = currency;
    property.Date = Day(1, 1, 2007);
    VUnit& unit = testing::AddUnit(property, {.Start = Day(1, 1, 2005),
                                              .Expiry = Day(31, 12, 2014),
                                              .CurrentRent = rent,
                                              .ERV = erv,
                                              .Area = 1000});
    unit.LocalCapProfile.Method = TCapMethod::TermReversion;
    unit.LocalCapProfile.Rate1.Value = 6.5;
    unit.LocalCapProfile.Rate2.Value = 6.5;
    VDCFSettings& settings = GetDCF(property).Settings;
    settings.StartDate = Day(1, 1, 2007);
    settings.ExitDate = Day(1, 1, 2012);
    settings.DiscountRate = 8;
    return property;
  }

  const Worksheet& Render(VCustomPortfolio& portfolio) {
    renderer_ = std::make_unique<PropertyAnalysisWorksheetRenderer>(portfolio, options_, progress_);
    renderer_->Table().FileName = paths_.PathOf("PropertyAnalysis.ini");
    if (!renderer_->Table().LoadFromFile()) renderer_->AddDefaultLayout();
    const std::string fileName = paths_.PathOf("properties.xlsx");
    EXPECT_TRUE(WorksheetReport(*renderer_, paths_.Paths()).SaveToFile(fileName));
    testing::CsvOf(fileName);
    workbook_ = ReadWorkbookFile(fileName);
    return workbook_.Sheet(0);
  }

  VPortfolio fund_;
  VModelOptions options_;
  testing::TestPaths paths_;
  testing::RecordingNotifier notifier_;
  testing::RecordingProgress progress_;
  std::unique_ptr<PropertyAnalysisWorksheetRenderer> renderer_;
  Workbook workbook_;
};

std::string Text(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) return "";
  if (cell->Kind == TCellKind::Number) return FloatToStr(cell->Number);
  return std::string(sheet.TextOf(*cell));
}

double Number(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) return -1;
  return cell->Number;  // a formula's result as the file stores it
}

constexpr int kArea = 5, kRent = 6, kRate = 7, kShare = 8, kGross = 12, kIRR = 20, kMIRR = 21;

TEST_F(PropertyAnalysisWorksheetTest, EachPropertyIsARowWithReturnsAsFractions) {
  const Worksheet& sheet = Render(fund_);
  EXPECT_EQ(sheet.Name(), "Fund");
  EXPECT_EQ(Text(sheet, 1, 2), "Fund");
  const std::vector<std::string> headings = {
      "Ref",    "Name",      "Valuation Date", "Area",      "Rent",           "Rent Rate",
      "Rent %", "ERV",       "ERV Rate",       "ERV %",     "Gross Value",    "Purch Costs",
      "CapEx",  "Net Value", "Initial Yield",  "Eq. Yield", "True Eq. Yield", "Rev. Yield",
      "IRR",    "MIRR"};
  for (std::size_t i = 0; i < headings.size(); ++i) {
    EXPECT_EQ(Text(sheet, 2 + static_cast<int>(i), 4), headings[i]) << i;
  }
  EXPECT_EQ(sheet.LastRow(), 7);
  EXPECT_EQ(Text(sheet, 3, 5), "London");
  EXPECT_EQ(Text(sheet, 2, 6), "B1");
  EXPECT_EQ(Number(sheet, 4, 5), Day(1, 1, 2007));
  // Each property's figures in the fund's pounds: Boston's $40,000 is £20,000.
  EXPECT_EQ(Text(sheet, kArea, 5), "1000");
  EXPECT_EQ(Text(sheet, kRent, 6), "20000");
  EXPECT_EQ(Text(sheet, kRate, 5), "=IF(E5<>0, F5/E5,\"\")");
  EXPECT_EQ(Text(sheet, kShare, 6), "=IF(F7<>0, F6/F7,\"\")");
  EXPECT_EQ(Text(sheet, kRent, 7), "=SUM(F5:F6)");
  EXPECT_EQ(Number(sheet, kRent, 7), 100000);
  for (int row : {5, 6}) {
    VProperty& property = *fund_.Properties.GetItem(row - 5);
    const double irr = GetDCF(property).Settings.IRR;
    EXPECT_GT(irr, 1) << row;
    EXPECT_DOUBLE_EQ(Number(sheet, kIRR, row), irr / 100) << row;
    EXPECT_DOUBLE_EQ(Number(sheet, kMIRR, row), GetDCF(property).Settings.MIRR / 100) << row;
    EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(kIRR, row)).NumberFormat, "0.000%");
  }
  EXPECT_EQ(Text(sheet, kIRR, 7), "");
}

// Every formula stores the result it shows, for a spreadsheet that shows stored results. Of
// 1,000 sq ft each, London at 80,000 and 100,000 rental value and Boston at $40,000 and $50,000,
// 20,000 and 25,000 pounds: rent rates of 80 and 20, rental value rates of 100 and 25, shares of
// 0.8 and 0.2 of the 100,000 and 125,000 totals; the totals' rates 100,000 / 2,000 = 50 and
// 125,000 / 2,000 = 62.5. Boston without an area shows no rates; the totals' are then 100 and 125.
TEST_F(PropertyAnalysisWorksheetTest, EveryFormulaStoresTheResultItShows) {
  using testing::ExpectedResult;
  const std::string fileName = paths_.PathOf("properties.xlsx");
  for (const bool bostonMeasured : {true, false}) {
    SCOPED_TRACE(bostonMeasured);
    if (!bostonMeasured) {
      fund_.Properties.GetItem(1)->Units.GetItem(0)->Areas.SetTotalArea(0, 50000);
    }
    const Worksheet& sheet = Render(fund_);
    // The value columns' totals add up the amounts of the rows, an empty one counting 0.
    const auto sum = [&](int col) {
      double total = 0;
      for (int row : {5, 6}) {
        const SheetCell* cell = sheet.CellAt(col, row);
        if (cell != nullptr && cell->Kind == TCellKind::Number) total += cell->Number;
      }
      return total;
    };
    ASSERT_GT(sum(kGross), 1e6);
    const double area = bostonMeasured ? 2000 : 1000;
    const FormulaValue bostonRate = bostonMeasured ? FormulaValue(20.0) : std::string();
    const FormulaValue bostonERVRate = bostonMeasured ? FormulaValue(25.0) : std::string();
    testing::ExpectStoredResults(testing::StoredFormulas(fileName),
                                 std::vector<ExpectedResult>{{"G5", 80.0},
                                                             {"G6", bostonRate},
                                                             {"H5", 0.8},
                                                             {"H6", 0.2},
                                                             {"J5", 100.0},
                                                             {"J6", bostonERVRate},
                                                             {"K5", 0.8},
                                                             {"K6", 0.2},
                                                             {"E7", area},
                                                             {"F7", 100000.0},
                                                             {"G7", 100000 / area},
                                                             {"H7", 1.0},
                                                             {"I7", 125000.0},
                                                             {"J7", 125000 / area},
                                                             {"K7", 1.0},
                                                             {"L7", sum(12)},
                                                             {"M7", sum(13)},
                                                             {"N7", sum(14)},
                                                             {"O7", sum(15)}});
  }
}

// The fund holds a share of London, measured in square metres, and all of Boston, in dollars.
// Every figure of a row is of the share held, in pounds and square feet, so a rate reads the
// same whatever the share and the totals add up: Boston's 1,000 sq ft at $40,000 is £20,000 and
// £20 a sq ft; London's 100 m2 (1,076.391 sq ft) at £80,000 held at s gives a rent of 80,000 s
// over 1,076.391 s sq ft, £74.3224 a sq ft, and a total rate of (80,000 s + 20,000) /
// (1,076.391 s + 1,000).
TEST_F(PropertyAnalysisWorksheetTest, EveryFigureIsOfTheShareHeldInTheFundsCurrencyAndUnit) {
  VProperty& london = *fund_.Properties.GetItem(0);
  london.Dimensions = TAreaUnit::Metres;
  london.Units.GetItem(0)->Areas.SetTotalArea(100, 100000);
  for (double share : {1.0, 0.75, 0.5}) {
    SCOPED_TRACE(share);
    london.EquityShare = share * 100;
    const Worksheet& sheet = Render(fund_);
    const double area = 1076.391 * share;
    EXPECT_NEAR(Number(sheet, kArea, 5), area, 1e-6);
    EXPECT_NEAR(Number(sheet, kRent, 5), 80000 * share, 1e-6);
    // The rate columns divide the rent by the area on each row and on the total row.
    EXPECT_EQ(Text(sheet, kRate, 5), "=IF(E5<>0, F5/E5,\"\")");
    EXPECT_NEAR(Number(sheet, kRent, 5) / Number(sheet, kArea, 5), 74.322435, 1e-6);
    EXPECT_NEAR(Number(sheet, kRent, 6) / Number(sheet, kArea, 6), 20, 1e-9);
    EXPECT_NEAR(Number(sheet, kArea, 7), area + 1000, 1e-6);
    EXPECT_NEAR(Number(sheet, kRent, 7) / Number(sheet, kArea, 7),
                (80000 * share + 20000) / (area + 1000), 1e-6);
    EXPECT_NEAR(Number(sheet, kGross, 6), GetValuation(*fund_.Properties.GetItem(1)).Gross / 2,
                1e-6);
  }
}

// Paris, in euros, is excluded and the fund has no rate for euros: its row keeps what needs no
// rate and leaves its amounts empty, rather than the sheet failing or euros added to pounds.
TEST_F(PropertyAnalysisWorksheetTest, AnExcludedPropertyWithoutARateLeavesItsAmountsEmpty) {
  AddProperty("P1", "Paris", "EUR", 70000, 90000).Include = false;
  const Worksheet& sheet = Render(fund_);
  EXPECT_EQ(Text(sheet, 3, 7), "Paris");
  EXPECT_EQ(Number(sheet, kArea, 7), 1000);
  EXPECT_GT(Number(sheet, kIRR, 7), 0.01);
  for (int col : {kRent, kGross}) {
    const SheetCell* cell = sheet.CellAt(col, 7);
    EXPECT_TRUE(cell == nullptr || cell->Kind == TCellKind::Empty) << col;
  }
  EXPECT_EQ(Number(sheet, kRent, 8), 100000);
  EXPECT_TRUE(notifier_.errors.empty());
}

// London bought for nothing only ever receives money: no rate solves its flows and nothing was
// paid out, so its IRR and MIRR cells are empty, not 0 or an error; Boston keeps its figures.
TEST_F(PropertyAnalysisWorksheetTest, APropertyBoughtForNothingHasNoReturnsToShow) {
  VProperty& london = *fund_.Properties.GetItem(0);
  london.Purchase.Method = TManualAuto::Manual;
  london.Purchase.Gross = Money::FromDouble(0);
  const Worksheet& sheet = Render(fund_);
  for (int col : {kIRR, kMIRR}) {
    const SheetCell* cell = sheet.CellAt(col, 5);
    EXPECT_TRUE(cell == nullptr || cell->Kind == TCellKind::Empty)
        << col << ": " << Text(sheet, col, 5);
    EXPECT_GT(Number(sheet, col, 6), 0.01) << col;
  }
}

TEST_F(PropertyAnalysisWorksheetTest, AVirtualPortfolioListsItsOwnPropertiesUnderItsName) {
  VVirtualPortfolio selection(fund_.Properties);
  selection.Name = "Americas";
  selection.CurrencyCode = "GBP";
  selection.Date = Day(1, 1, 2007);
  selection.ExchangeRates = "(local)";
  selection.LocalExchangeRates.SetRate("USD", "GBP", 0.5);
  selection.Properties.Add(fund_.Properties.GetItem(1));
  const Worksheet& sheet = Render(selection);
  EXPECT_EQ(sheet.Name(), "Americas");
  EXPECT_EQ(Text(sheet, 1, 2), "Americas");
  EXPECT_EQ(Text(sheet, 3, 5), "Boston");
  EXPECT_EQ(sheet.LastRow(), 6);
}

TEST_F(PropertyAnalysisWorksheetTest, AShareWithoutItsAmountShownStaysEmpty) {
  fund_.Name.clear();
  PropertyAnalysisWorksheetRenderer renderer(fund_, options_, progress_);
  renderer.Table().FileName = paths_.PathOf("PropertyAnalysis.ini");
  for (const char* key : {"Name", "CurrentPerc"}) renderer.Table().AddLayoutColumn(key);
  renderer.Table().SaveLayout("Default", renderer.Table().Layout);
  const Worksheet& sheet = Render(fund_);
  EXPECT_EQ(Text(sheet, 3, 5), "");
  EXPECT_EQ(Text(sheet, 3, 7), "=SUM(C5:C6)");
  EXPECT_EQ(workbook_.SheetNames(), std::vector<std::string>{"Sheet1"});
}

TEST_F(PropertyAnalysisWorksheetTest, APortfolioWithoutPropertiesIsRefused) {
  VPortfolio empty;
  PropertyAnalysisWorksheetRenderer renderer(empty, options_, progress_);
  EXPECT_FALSE(WorksheetReport(renderer, paths_.Paths()).SaveToFile(paths_.PathOf("x.xlsx")));
  EXPECT_EQ(notifier_.informations, std::vector<std::string>{"Portfolio has no properties."});
}

// Eleven units at ₩90,000,000,000,000 a year each, an amount a field takes, sum to
// ₩990,000,000,000,000, beyond what money holds: the sheet is refused with the message naming
// the property whose totals they are, for the command's guard to show.
TEST_F(PropertyAnalysisWorksheetTest, TotalsBeyondWhatMoneyHoldsAreRefusedNamingTheProperty) {
  testing::WonTower tower;
  tower.LetElevenUnitsAt(9e13);
  PropertyAnalysisWorksheetRenderer renderer(tower.Portfolio, options_, progress_);
  renderer.Table().FileName = paths_.PathOf("PropertyAnalysis.ini");
  renderer.AddDefaultLayout();
  testing::ExpectError(
      [&] { WorksheetReport(renderer, paths_.Paths()).SaveToFile(paths_.PathOf("won.xlsx")); },
      "The figures of Seoul Tower are too large to work out: a sum or its growth passes what an "
      "amount can hold.");
}

}  // namespace
}  // namespace brantor
