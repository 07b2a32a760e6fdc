#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/model/costs/cost.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/number_format.h"
#include "engine/valuation/valuation.h"
#include "sheet_files.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/formula_result.h"
#include "sheets/reports/cost_worksheet.h"
#include "sheets/reports/head_rent_worksheet.h"
#include "sheets/reports/worksheet_report.h"
#include "support/let_unit_model.h"
#include "support/recording_notifier.h"

namespace brantor {
namespace {

using testing::CsvOf;
using testing::Day;

const std::string kPounds = "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)";
constexpr std::uint32_t kGreen = 0xCCFFCC;   // colour index 35
constexpr std::uint32_t kYellow = 0xFFFF99;  // colour index 36
constexpr const char* kNoUnits =
    "No included unit is let under this tenure: the head rent is the head lease's own.";

// Valued on 1/1/2007: "Alpha" in Unit 1 passes 100,000 (ERV 120,000, reviewed to it on
// 1/1/2010) and "Beta" in Unit 2 passes 50,000 (ERV 60,000, lease from 1/1/2006 to 2020,
// reviewed on 1/1/2011). Both are let under "Long lease", held from "Estates" under a head
// lease from 2000 to 2049 reviewed every five years, the next review on 1/1/2010; a second
// leasehold and a freehold tenure hold no unit.
class ApportionmentWorksheetTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  ApportionmentWorksheetTest()
      : second_(AddUnit("Unit 2")), longLease_(AddLeasehold("Long lease")) {
    Property.CurrencyCode = "GBP";
    Property.Date = Day(1, 1, 2007);
    Unit.Tenant = "Alpha";
    second_.Tenant = "Beta";
    second_.CurrentRent = Money::FromDouble(50000);
    second_.ERV.Value = 60000;
    second_.Lease.StartDate = Day(1, 1, 2006);
    second_.Lease.ExpiryDate = Day(31, 12, 2020);
    second_.Lease.ReviewFrequency = 5;
    second_.NextReviewDate = Day(1, 1, 2011);
    second_.LocalCapProfile.Method = TCapMethod::TermReversion;
    second_.LocalCapProfile.Rate1.Value = 6;
    second_.LocalCapProfile.Rate2.Value = 7;
    Unit.TenureRef.SetObject(longLease_);
    second_.TenureRef.SetObject(longLease_);
    VHeadLease& headLease = longLease_.RequireHeadLease();
    headLease.Landlord = "Estates";
    headLease.Lease.ReviewFrequency = 5;
    headLease.NextReviewDate = Day(1, 1, 2010);
    AddLeasehold("Ground lease");
    std::unique_ptr<VTenure> freehold = Property.Tenures.NewTenure();
    freehold->Name = "Freehold";
    Property.Tenures.Add(freehold.release());
  }

  // The workbook the renderer saves, read back; empty when it saved none.
  std::optional<Workbook> Render(WorksheetRenderer& renderer) {
    const std::string fileName = paths_.PathOf("sheet.xlsx");
    std::filesystem::remove(fileName);
    if (!WorksheetReport(renderer, paths_.Paths()).SaveToFile(fileName)) {
      EXPECT_FALSE(std::filesystem::exists(fileName));
      return std::nullopt;
    }
    CsvOf(fileName);
    return ReadWorkbookFile(fileName);
  }

  std::optional<Workbook> RenderHeadRents() {
    HeadRentWorksheetRenderer renderer(Property, Options);
    return Render(renderer);
  }

  std::optional<Workbook> RenderCosts() {
    CostWorksheetRenderer renderer(Property, Options);
    return Render(renderer);
  }

  VUnit& second_;
  VTenure& longLease_;
  testing::TestPaths paths_;
  testing::RecordingNotifier notifier_;
};

// What a cell holds, as a line a test can compare: the text, the number or the formula with its
// result, then its number format and any bold, italic and fill.
std::string Shown(const Worksheet& sheet, const char* reference) {
  CellReference at;
  if (!ParseCellReference(reference, at)) return "bad reference";
  const SheetCell* cell = sheet.CellAt(at.Column, at.Row);
  if (cell == nullptr) return "";
  std::string shown;
  switch (cell->Kind) {
    case TCellKind::Text:
      shown = std::string(sheet.TextOf(*cell));
      break;
    case TCellKind::Number:
      shown = FloatToStr(cell->Number);
      break;
    case TCellKind::Formula:
      shown = std::string(sheet.TextOf(*cell)) + " -> " +
              (cell->HasResult ? FloatToStr(cell->Number) : "?");
      break;
    case TCellKind::Empty:
      break;
  }
  const CellStyle& style = sheet.StyleOf(*cell);
  if (!style.NumberFormat.empty()) {
    shown +=
        " [" + (style.NumberFormat == kPounds ? std::string("pounds") : style.NumberFormat) + "]";
  }
  if (style.FontStyle & kBold) shown += " bold";
  if (style.FontStyle & kItalic) shown += " italic";
  if (style.Fill == kGreen) shown += " green";
  if (style.Fill == kYellow) shown += " yellow";
  return shown;
}

struct Expected {
  const char* cell;
  std::string shown;
};

void ExpectCells(const Worksheet& sheet, const std::vector<Expected>& cells) {
  for (const Expected& expected : cells) {
    EXPECT_EQ(Shown(sheet, expected.cell), expected.shown) << expected.cell;
  }
}

// The head lease geared at 80 % to the passing rent by its profile: the head rent is looked at
// on 1/1/2007 and at the profile's next step, the review of 1/1/2010. Each unit pays 80 % of its
// rent (Alpha 80,000, then 96,000 from its review; Beta 40,000) and shares the head lease by
// ERV, 120,000 and 60,000 of 180,000.
TEST_F(ApportionmentWorksheetTest, AHeadRentSheetShowsEachLeaseholdTenuresSharesAndTotals) {
  VHeadLease& headLease = longLease_.RequireHeadLease();
  headLease.HeadRent = THeadRentMethod::Profile;
  headLease.Geared = true;
  headLease.Gearing = 80;
  const std::optional<Workbook> workbook = RenderHeadRents();
  ASSERT_TRUE(workbook.has_value());
  EXPECT_EQ(workbook->SheetNames(),
            (std::vector<std::string>{"Long lease (Estates)", "Ground lease"}));
  const Worksheet& sheet = workbook->Sheet(0);
  const std::string third = "0.333333333333333 [0.0000]";
  const std::string twoThirds = "0.666666666666667 [0.0000]";
  ExpectCells(sheet,
              {{"A2", "Requirement bold"},
               {"A3", "To see all head rent paid, the apportionment to each unit and the total."},
               {"A5", "High Street"},
               {"A7", "Inputs bold"},
               {"A8", "Current Head Rent"},
               {"B8", "=E22 -> 120000 [pounds]"},
               {"A9", "Gearing"},
               {"B9", "0.8 [0.000%]"},
               {"A10", "Geared To"},
               {"B10", "Passing Rent"},
               {"A11", "Next Review"},
               {"B11", "40179 [yyyy-mm-dd]"},  // 1/1/2010
               {"A12", "Head Rent at Review"},
               {"B12", "=I22 -> 136000 [pounds]"},
               {"A13", ""},
               {"A14", "Head rent deducted from each unit bold italic"},
               {"A15", ""},
               {"C16", " green"},
               {"D16", "39083 [yyyy-mm-dd] bold green"},  // 1/1/2007
               {"E16", " green"},
               {"F16", ""},
               {"H16", "40179 [yyyy-mm-dd] bold yellow"},
               {"A17", "Long lease (Estates) bold"},
               {"B17", "ERV bold"},
               {"C17", "Passing Rent bold green"},
               {"D17", "Share bold green"},
               {"E17", "Head Rent bold green"},
               {"G17", "Passing Rent bold yellow"},
               {"H17", "Share bold yellow"},
               {"I17", "Head Rent bold yellow"},
               {"A18", "Alpha"},
               {"B18", "120000 [pounds]"},
               {"C18", "100000 [pounds] green"},
               {"D18", twoThirds + " green"},
               {"E18", "80000 [pounds] green"},
               {"G18", "120000 [pounds] yellow"},
               {"H18", twoThirds + " yellow"},
               {"I18", "96000 [pounds] yellow"},
               {"A19", "Beta"},
               {"B19", "60000 [pounds]"},
               {"C19", "50000 [pounds] green"},
               {"D19", third + " green"},
               {"E19", "40000 [pounds] green"},
               {"G19", "50000 [pounds] yellow"},
               {"H19", third + " yellow"},
               {"I19", "40000 [pounds] yellow"},
               {"B20", "=SUM(B18:B19) -> 180000 bold"},
               {"C20", "=SUM(C18:C19) -> 150000 bold green"},
               {"D20", "=SUM(D18:D19) -> 1 bold green"},
               {"E20", " green"},
               {"G20", "=SUM(G18:G19) -> 170000 bold yellow"},
               {"H20", "=SUM(H18:H19) -> 1 bold yellow"},
               {"C21", " green"},
               {"I21", " yellow"},
               {"A22", "Total Head Rent bold"},
               {"E22", "=SUM(E18:E19) -> 120000 bold green"},
               {"I22", "=SUM(I18:I19) -> 136000 bold yellow"},
               {"J22", ""}});
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(6), 2);              // the spacer between the blocks
  EXPECT_GT(sheet.ColumnWidth(1), sheet.ColumnWidth(2));  // fitted to the requirement line
  EXPECT_GT(sheet.ColumnWidth(3), 0);
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(9, 22)).FontName, "Gill Sans MT");
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(1, 2)).FontName, "Gill Sans MT");
}

// A head rent as and when the rents change is looked at on every running-yield date; a tenure
// without units has no unit rows and totals of nothing.
TEST_F(ApportionmentWorksheetTest, AnAsAndWhenHeadRentHasABlockPerRunningYieldAndNoReviewLines) {
  VHeadLease& headLease = longLease_.RequireHeadLease();
  headLease.HeadRentPercentage = 10;
  headLease.HeadRentDeduction = THeadRentDeduction::TotalGrossRent;
  headLease.HeadRentApportionMethod = TApportionMethod::Number;
  headLease.MinimumRent.BaseRent = Money::FromDouble(1000);
  headLease.MinimumRent.Minimum = Money::FromDouble(2500);
  const std::optional<Workbook> workbook = RenderHeadRents();
  ASSERT_TRUE(workbook.has_value());
  const VRunningYields& yields = GetValuation(Property).RunningYields;
  // 2007, Alpha's review in 2010, Beta's in 2011 and Alpha's relet in 2015.
  ASSERT_EQ(yields.GetCount(), 4);
  const Worksheet& sheet = workbook->Sheet(0);
  ExpectCells(sheet, {{"A9", "As & When"},
                      {"B9", "0.1 [0.000%]"},
                      {"A10", "Base Rent"},
                      {"B10", "1000 [pounds]"},
                      {"A11", "Minimum Rent"},
                      {"B11", "2500 [pounds]"},
                      {"A12", ""},
                      {"A13", "Head rent deducted from total gross rent bold italic"},
                      {"D15", "39083 [yyyy-mm-dd] bold green"},
                      {"H15", "40179 [yyyy-mm-dd] bold yellow"},
                      {"L15", "40544 [yyyy-mm-dd] bold green"},  // 1/1/2011
                      {"B16", "Number bold"},
                      {"B17", "1 [#,##0]"},
                      {"B18", "1 [#,##0]"},
                      {"B19", "=SUM(B17:B18) -> 2 bold"},
                      {"P15", "42005 [yyyy-mm-dd] bold yellow"},  // 1/1/2015
                      // Each unit pays half of 10 % of the tenure's gross rent plus the base
                      // rent, worked out when its own rent last changed: 10 % of 150,000 in
                      // 2007, of 170,000 from Alpha's review and of 180,000 from Beta's.
                      {"E17", "8000 [pounds] green"},
                      {"E18", "8000 [pounds] green"},
                      {"I17", "9000 [pounds] yellow"},
                      {"I18", "8000 [pounds] yellow"},
                      {"L18", "0.5 [0.0000] green"},
                      {"M18", "9500 [pounds] green"},
                      {"E21", "=SUM(E17:E18) -> 16000 bold green"},
                      {"I21", "=SUM(I17:I18) -> 17000 bold yellow"},
                      {"M21", "=SUM(M17:M18) -> 18500 bold green"},
                      {"Q21", "=SUM(Q17:Q18) -> 19000 bold yellow"}});
  // The ground lease has no unit under it: its own rent of nothing, and a word why no shares.
  ExpectCells(workbook->Sheet(1), {{"B8", "0 [pounds]"},
                                   {"A9", "As & When"},
                                   {"A11", "Head rent deducted from each unit bold italic"},
                                   {"A14", std::string(kNoUnits) + " bold"},
                                   {"B14", ""},
                                   {"A17", ""},
                                   {"E17", ""}});
}

// With every unit under it excluded the valuation takes no rent there, so the head lease's own
// rent shows: 10 % of no rent plus the base rent of 1,000 is below the minimum of 2,500.
TEST_F(ApportionmentWorksheetTest, AHeadLeaseWithNoIncludedUnitShowsItsOwnRentAndSaysWhy) {
  VHeadLease& headLease = longLease_.RequireHeadLease();
  headLease.HeadRentPercentage = 10;
  headLease.MinimumRent.BaseRent = Money::FromDouble(1000);
  headLease.MinimumRent.Minimum = Money::FromDouble(2500);
  Unit.Include = false;
  second_.Include = false;
  const std::optional<Workbook> workbook = RenderHeadRents();
  ASSERT_TRUE(workbook.has_value());
  ExpectCells(workbook->Sheet(0), {{"A8", "Current Head Rent"},
                                   {"B8", "2500 [pounds]"},
                                   {"A11", "Minimum Rent"},
                                   {"A13", "Head rent deducted from each unit bold italic"},
                                   {"A16", std::string(kNoUnits) + " bold"},
                                   {"A17", ""},
                                   {"A18", ""},
                                   {"D15", ""}});
}

TEST_F(ApportionmentWorksheetTest, APropertyWithoutLeaseholdTenuresHasNoHeadRentSheet) {
  Property.Tenures.Clear();
  EXPECT_FALSE(RenderHeadRents().has_value());
  EXPECT_EQ(notifier_.informations,
            (std::vector<std::string>{"Property has no leasehold tenure interests."}));
}

TEST_F(ApportionmentWorksheetTest, APropertyThatCannotBeValuedHasNoSheetAndNoMessage) {
  Property.Date = kEmptyDate;
  EXPECT_FALSE(RenderHeadRents().has_value());
  AddCost("Management", TCostBasis::PassingRent, 5);
  EXPECT_FALSE(RenderCosts().has_value());
  EXPECT_TRUE(notifier_.informations.empty());
  EXPECT_TRUE(notifier_.errors.empty());
}

// Management of 5 % of the passing rent falls on both units by ERV, a third and two thirds;
// insurance of 5,000 on Beta's unit alone. A capital cost and a one-off cost get no sheet.
TEST_F(ApportionmentWorksheetTest, ACostSheetShowsEachRecurringValuationCost) {
  AddCost("Management", TCostBasis::PassingRent, 5);
  AddCost("Roof", TCostBasis::Amount, 100000).Type = TCostType::Capital;
  AddCost("Repairs", TCostBasis::Amount, 20000).Schedule = TCostSchedule::NonRecurring;
  VCost& insurance = AddCost("Insurance", TCostBasis::Amount, 5000);
  insurance.ApplyUnitRef.SetObject(second_);
  AddCost("Excluded", TCostBasis::Amount, 100).IncludeValuation = false;
  const std::optional<Workbook> workbook = RenderCosts();
  ASSERT_TRUE(workbook.has_value());
  EXPECT_EQ(workbook->SheetNames(), (std::vector<std::string>{"Management", "Insurance"}));
  const Worksheet& management = workbook->Sheet(0);
  ExpectCells(management,
              {{"A3", "To see all costs paid, the apportionment to each unit and the total."},
               {"A8", "Inputs bold"},
               {"A9", "Amount"},
               {"B9", "0.05 [#0.000%]"},
               {"A10", "Basis"},
               {"B10", "% of Passing Rent"},
               {"A11", "Recurrence"},
               {"B11", std::string(management.TextOf(*management.CellAt(2, 11)))},
               {"A12", ""},
               {"D13", "39083 [yyyy-mm-dd] bold green"},
               {"A14", "Management bold"},
               {"B14", "ERV bold"},
               {"C14", "Passing Rent bold green"},
               {"E14", "Cost bold green"},
               {"A15", "Alpha"},
               {"C15", "100000 [pounds] green"},
               {"E15", "5000 [pounds] green"},
               {"A16", "Beta"},
               {"C16", "50000 [pounds] green"},
               {"E16", "2500 [pounds] green"},
               {"A19", "Total Cost bold"},
               {"E19", "=SUM(E15:E16) -> 7500 bold green"}});
  EXPECT_FALSE(management.TextOf(*management.CellAt(2, 11)).empty());

  const Worksheet& insuranceSheet = workbook->Sheet(1);
  ExpectCells(insuranceSheet, {{"B9", "5000 [pounds]"},
                               {"B10", "Amount"},
                               {"A14", "Insurance bold"},
                               {"C14", "ERV bold green"},
                               {"A15", "Beta"},
                               {"C15", "60000 [pounds] green"},
                               {"D15", "1 [0.0000] green"},
                               {"E15", "5000 [pounds] green"},
                               {"A16", ""},
                               {"B16", "=SUM(B15:B15) -> 60000 bold"}});
}

TEST_F(ApportionmentWorksheetTest, ARateCostShowsItsAmountPerAreaUnit) {
  AddCost("Service charge", TCostBasis::Rate, 12.5);
  const std::optional<Workbook> workbook = RenderCosts();
  ASSERT_TRUE(workbook.has_value());
  ExpectCells(workbook->Sheet(0), {{"B9", "12.5 [#,0.00]"}, {"B10", "Area Rate"}});
}

TEST_F(ApportionmentWorksheetTest, APropertyWithoutValuationCostsHasNoCostSheet) {
  AddCost("Repairs", TCostBasis::Amount, 20000).Schedule = TCostSchedule::NonRecurring;
  AddCost("Roof", TCostBasis::Amount, 100000).Type = TCostType::Capital;
  EXPECT_FALSE(RenderCosts().has_value());
  EXPECT_EQ(notifier_.informations, (std::vector<std::string>{"Property has no valuation costs."}));
}

}  // namespace
}  // namespace brantor
