/*
 * Drives a discounted cash flow sheet through building, projecting, clearing and reading, with
 * small fake builders in place of the real ones. A builder gets the sheet by reference, adds rows,
 * payments and results when Build or Project calls it, and reports through its return value
 * whether it ran to the end. The sheet checks dates and interval and cuts its columns before it
 * calls the builder, and lays rows out and fills the grid after a success, so the tests tell these
 * stages apart by what is left behind when one of them stops. Results are read from the settings
 * object, which the sheet refers to and does not own.
 */
#include "engine/dcf/dcf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/property.h"
#include "core/model/transactions/transaction.h"
#include "core/options/options.h"
#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "dcf_test_support.h"
#include "engine/dcf/row.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;
using Values = std::vector<double>;

// Fills a DCF with one cash-flow row, a hidden detail row and a hidden wide band, and works out
// the returns of the cash flow; records every call.
class CashflowBuilder : public VCustomDCFBuilder {
 public:
  explicit CashflowBuilder(VDCF& dcf) : dcf_(dcf) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override { return nullptr; }
  // Sized by the columns at the time of the call, so it fits the sheet only once the columns have
  // been cut.
  std::unique_ptr<VValueRow> CreateProjectionRow() override {
    return std::make_unique<VValueRow>(dcf_.Columns.GetCount());
  }
  // The rows are added before the answer is given: with cancel set, the sheet has already received
  // all four rows when it learns that the build did not finish.
  bool Build(VProgress&, TDateTime startDate, TDateTime endDate) override {
    calls.emplace_back("Build", std::make_pair(startDate, endDate));
    Fill();
    return !cancel;
  }
  bool Project(VProgress&, TDateTime startDate, TDateTime endDate) override {
    calls.emplace_back("Project", std::make_pair(startDate, endDate));
    Fill();
    return !cancel;
  }
  VTransaction& GetPurchase() override { return purchase_; }
  VTransaction& GetSale() override { return sale_; }
  void SetPurchasePrice(double) override {}

  std::vector<std::pair<std::string, std::pair<TDateTime, TDateTime>>> calls;
  std::vector<std::pair<TDateTime, double>> cashflow;
  bool cancel = false;

 private:
  // Adds four rows at levels 0, 1, 2 and 3. With the level of detail at 1 the first two reach the
  // grid and the other two stay hidden, which lets the tests tell rows in the sheet from rows on
  // show.
  void Fill() {
    dcf_.AddBandRow("Cashflow", 0);
    auto& row = dcf_.AddRow(std::make_unique<VRow>());
    row.Level = 1;
    for (const auto& [date, amount] : cashflow) row.Payments.AddPayment(date, amount);
    auto& detail = dcf_.AddRow(std::make_unique<VRow>());
    // It gets no payments, so its cells come out as zeros after layout and it adds nothing to the
    // returns.
    detail.Level = 2;
    VBandRow& wide = dcf_.AddBandRow("1", 3);
    // Together with "1" this makes six texts, more than the four cells of a laid-out cash-flow row
    // (two captions and two yearly columns), so this band alone decides the column count.
    for (const char* text : {"2", "3", "4", "5", "6"}) wide.AddText(text);
    dcf_.ExcelData.Add("Net Income", row);
    // The returns are worked out from the dated payments and not from cells, since the row has not
    // been laid out yet at this point.
    dcf_.CalcIRR(row.Payments);
    dcf_.CalcMIRR(row.Payments);
    dcf_.CalcNPV(row.Payments);
  }

  VDCF& dcf_;
  VTransaction purchase_;
  VTransaction sale_;
};

// Fills a DCF with a caption band and one item row holding rent, registered in the grouped
// view as the section builders do; a step of the progress, which may cancel, follows.
class ItemRowBuilder : public VCustomDCFBuilder {
 public:
  explicit ItemRowBuilder(VDCF& dcf) : dcf_(dcf) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override { return nullptr; }
  std::unique_ptr<VValueRow> CreateProjectionRow() override { return nullptr; }
  bool Build(VProgress& progress, TDateTime, TDateTime) override { return Fill(progress); }
  bool Project(VProgress& progress, TDateTime, TDateTime) override { return Fill(progress); }
  VTransaction& GetPurchase() override { return purchase_; }
  VTransaction& GetSale() override { return sale_; }
  void SetPurchasePrice(double) override {}

  std::vector<std::pair<TDateTime, double>> rent;
  bool raises = false;  // after its item row, as a calculator meeting a damaged cost would

 private:
  // Completed, cancelled and raising runs share the same start: the band, the item row with its
  // payments and its place in the grouped view all exist before the run can end in any of the
  // three ways.
  bool Fill(VProgress& progress) {
    dcf_.AddBandRow("Gross Rent", 0);
    // The item row belongs to no unit here; its section field and its payments are all that the
    // tests using it need.
    auto& item = dcf_.AddItemRow(std::make_unique<VGrossRentItemRow>(nullptr));
    item.SetField("Section", "Gross Rent");
    for (const auto& [date, amount] : rent) item.Payments.AddPayment(date, amount);
    dcf_.TreeData.AddGroupValue("Section", "Gross Rent");
    dcf_.TreeData.AddItemRow(item);
    if (raises) RaiseError("Unknown VCost.Schedule in VCostRow.CreateCalcDates");
    // The step comes before the question, so a progress that cancels on this very step is still
    // noticed and the build returns false.
    progress.Step();
    return !progress.Cancelled();
  }

  VDCF& dcf_;
  VTransaction purchase_;
  VTransaction sale_;
};

// Gives each test a two-year term from 1/1/2008 to 1/1/2010, which the default interval cuts into
// two yearly columns, and a builder with an outflow at the start, an inflow after one year and a
// larger one on the exit.
class DCFTest : public ::testing::Test {
 protected:
  DCFTest() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2010, 1, 1);
    // Rates are percentages: 8 discounts by 1.08 a year.
    dcf_.Settings.DiscountRate = 8;
    dcf_.Settings.FinanceRate = 8;
    // Kept different from the finance rate so that a mix-up of the two would show in the MIRR.
    dcf_.Settings.ReinvestRate = 5;
    builder_.cashflow = {
        {D(2008, 1, 1), -1000000}, {D(2009, 1, 1), 100000}, {D(2010, 1, 1), 1100000}};
  }

  // The order of these members matters: the sheet takes a reference to the settings and the
  // builder one to the sheet, so each must be constructed after the member it refers to.
  VDCFSettings settings_;
  VDCF dcf_{settings_};
  CashflowBuilder builder_{dcf_};
  VSilentProgress progress_;
};

// Worked out by hand: NPV = -1,000,000 + 100,000 / 1.08 + 1,100,000 / 1.08^2; the IRR is 10 %
// (100,000 / 1.1 + 1,100,000 / 1.1^2 = 1,000,000); MIRR = (1,205,000 / 1,000,000)^(1/2) - 1.
TEST_F(DCFTest, ABuildWorksOutTheReturnsOfItsCashflow) {
  ASSERT_TRUE(dcf_.Build(builder_, progress_));
  EXPECT_NEAR(dcf_.Settings.NPV, 35665.29, 0.005);
  EXPECT_NEAR(dcf_.Settings.IRR, 10, 1e-7);
  // The 100,000 of 2009 is reinvested for one year at 5 %, giving 105,000, and the 1,100,000
  // received on the exit is added as it stands: 1,205,000.
  EXPECT_NEAR(dcf_.Settings.CompoundedInflows, 1205000, 1e-6);
  // The one outflow falls on the start date, so the finance rate has no time to reduce it.
  EXPECT_NEAR(dcf_.Settings.DiscountedOutflows, 1000000, 1e-6);
  EXPECT_NEAR(dcf_.Settings.MIRR, 9.772492, 5e-7);
  ASSERT_EQ(builder_.calls.size(), 1u);
  EXPECT_EQ(builder_.calls[0].first, "Build");
  EXPECT_EQ(builder_.calls[0].second, std::make_pair(D(2008, 1, 1), D(2010, 1, 1)));
}

TEST_F(DCFTest, TheGridShowsRowsUpToTheLevelOfDetailButColCountCountsEveryRow) {
  ASSERT_TRUE(dcf_.Build(builder_, progress_));
  // The count of the sheet covers hidden rows as well, while the grid holds just the band at level
  // 0 and the cash flow at level 1.
  EXPECT_EQ(dcf_.GetRowCount(), 4);
  ASSERT_EQ(dcf_.Grid.GetRowCount(), 2);
  EXPECT_EQ(dcf_.Grid.GetText(0, 0), "Cashflow");
  // The second column takes both the 100,000 of 1/1/2009 and the 1,100,000 paid on the exit date.
  EXPECT_EQ(CellValues(dcf_.Grid.GetRow(1)), (Values{-1000000, 1200000}));
  // Six comes from the hidden wide band, so the width does not change when the user shows more
  // detail.
  EXPECT_EQ(dcf_.GetColCount(), 6);

  dcf_.Settings.LevelOfDetail = 2;
  // The grid is filled again from the rows already there, without another build. Level 2 lets the
  // detail row in, and the wide band at level 3 remains hidden.
  dcf_.FillGrid();
  EXPECT_EQ(dcf_.Grid.GetRowCount(), 3);
  EXPECT_EQ(dcf_.GetColCount(), 6);
}

TEST_F(DCFTest, GridReadsOutsideTheRowsOrCellsAreEmpty) {
  ASSERT_TRUE(dcf_.Build(builder_, progress_));
  const VDCFGrid& grid = dcf_.Grid;
  // Arguments are column first, then row: this is the -1,000,000 in the first value column, after
  // the two caption positions.
  EXPECT_TRUE(grid.IsValueCell(2, 1));
  EXPECT_TRUE(grid.IsNegative(2, 1));
  EXPECT_EQ(grid.GetValue(3, 1), 1200000);
  // In turn: a row past the last one shown, although the sheet itself has a third row; a column
  // past the fourth cell; a negative column; a negative row.
  const std::pair<int, int> outside[] = {{0, 2}, {4, 1}, {-1, 0}, {0, -1}};
  for (const auto& [col, row] : outside) {
    EXPECT_EQ(grid.GetText(col, row), "") << col << "," << row;
    EXPECT_EQ(grid.GetValue(col, row), 0) << col << "," << row;
    EXPECT_FALSE(grid.IsValueCell(col, row)) << col << "," << row;
    EXPECT_FALSE(grid.IsNumeric(col, row)) << col << "," << row;
    EXPECT_FALSE(grid.IsNegative(col, row)) << col << "," << row;
  }
}

TEST_F(DCFTest, DatesOutOfOrderStopTheBuildBeforeTheBuilder) {
  // A good build comes first, so that there are rows for the refused ones to remove and an NPV for
  // them to leave alone.
  ASSERT_TRUE(dcf_.Build(builder_, progress_));
  // Equal dates, reversed dates, a start of zero and an exit of zero. The zero start lies before
  // its exit, so comparing the two dates would not be enough to refuse it.
  const std::pair<TDateTime, TDateTime> dates[] = {{D(2010, 1, 1), D(2010, 1, 1)},
                                                   {D(2011, 1, 1), D(2010, 1, 1)},
                                                   {0, D(2010, 1, 1)},
                                                   {D(2008, 1, 1), 0}};
  for (const auto& [start, exit] : dates) {
    dcf_.Settings.StartDate = start;
    dcf_.Settings.ExitDate = exit;
    EXPECT_FALSE(dcf_.Build(builder_, progress_));
    EXPECT_FALSE(dcf_.Project(builder_, progress_));
    // The rows of the earlier build are gone although the builder was not asked for new ones, so a
    // refused sheet does not show figures for dates it no longer has.
    EXPECT_EQ(dcf_.GetRowCount(), 0);
    EXPECT_EQ(dcf_.Grid.GetRowCount(), 0);
  }
  // The one call is that of the first build; none of the eight refused attempts reached the
  // builder.
  EXPECT_EQ(builder_.calls.size(), 1u);
  EXPECT_NEAR(dcf_.Settings.NPV, 35665.29, 0.005);
}

TEST_F(DCFTest, ACancelledBuildKeepsItsRowsUnlaidAndAProjectionUsesTheBuildersProjection) {
  builder_.cancel = true;
  EXPECT_FALSE(dcf_.Project(builder_, progress_));
  EXPECT_EQ(builder_.calls.back().first, "Project");
  // The rows added before the cancellation stay in the sheet, but the layout that would give them
  // cells is skipped and so is the filling of the grid.
  EXPECT_EQ(dcf_.GetRowCount(), 4);
  EXPECT_EQ(dcf_.Rows.GetItem(1).GetCellCount(), 0);
  EXPECT_EQ(dcf_.Grid.GetRowCount(), 0);
  // The columns are cut before the builder runs, so a cancellation does not undo them.
  EXPECT_EQ(dcf_.Columns.GetCount(), 2);
}

TEST_F(DCFTest, ASuccessfulProjectionIsLaidOutLikeABuild) {
  ASSERT_TRUE(dcf_.Project(builder_, progress_));
  ASSERT_EQ(builder_.calls.size(), 1u);
  EXPECT_EQ(builder_.calls[0].first, "Project");
  EXPECT_EQ(builder_.calls[0].second, std::make_pair(D(2008, 1, 1), D(2010, 1, 1)));
  // -1,000,000 in 2008; 100,000 on 1/1/2009 and 1,100,000 on the exit, which the last column
  // takes, in 2009.
  EXPECT_EQ(CellValues(dcf_.Rows.GetItem(1)), (Values{-1000000, 1200000}));
  // A row without payments is still given a cell for each column, filled with zero.
  EXPECT_EQ(CellValues(dcf_.Rows.GetItem(2)), (Values{0, 0}));
  ASSERT_EQ(dcf_.Grid.GetRowCount(), 2);
  EXPECT_EQ(dcf_.Grid.GetText(0, 0), "Cashflow");
  EXPECT_EQ(dcf_.GetColCount(), 6);
}

// The two yearly columns take 2,500 + 2,500 in 2008 and 3,000 + the 500 after the exit in 2009;
// the 1,000 before the start is in no cell. The band's one text is the widest row of the sheet,
// so ColCount stays 1 while the item row has its two caption positions and two columns.
TEST_F(DCFTest, ItemRowsAreLaidOutButStayOutOfTheGridAndColCount) {
  // Both entry points run on the same sheet. The second pass again finds one item row and one row,
  // which shows that a build starts by dropping what the last one left.
  for (const bool project : {false, true}) {
    SCOPED_TRACE(project ? "Project" : "Build");
    ItemRowBuilder builder(dcf_);
    builder.rent = {{D(2007, 12, 25), 1000},
                    {D(2008, 3, 25), 2500},
                    {D(2008, 6, 24), 2500},
                    {D(2009, 3, 25), 3000},
                    {D(2010, 6, 1), 500}};
    ASSERT_TRUE(project ? dcf_.Project(builder, progress_) : dcf_.Build(builder, progress_));
    ASSERT_EQ(dcf_.ItemRows.GetCount(), 1);
    const VGrossRentItemRow& item = dcf_.ItemRows.GetItem(0);
    EXPECT_EQ(item.GetCellCount(), 4);
    EXPECT_EQ(CellValues(item), (Values{5000, 3500}));
    EXPECT_EQ(dcf_.GetRowCount(), 1);
    ASSERT_EQ(dcf_.Grid.GetRowCount(), 1);
    // The grid refers to the sheet's own row and holds no copy, hence the comparison of addresses.
    EXPECT_EQ(&dcf_.Grid.GetRow(0), &dcf_.Rows.GetItem(0));
    EXPECT_EQ(dcf_.GetColCount(), 1);
  }
}

// Grouped by section, a completed build shows its 2,500 of 2008 under "Gross Rent"; a cancelled
// or raising one has no laid-out cells to sum, so its view holds the root alone.
TEST_F(DCFTest, TheGroupedViewOfACancelledOrRaisingBuildIsEmpty) {
  enum class End { Completed, Cancelled, Raised };
  for (const End end : {End::Completed, End::Cancelled, End::Raised}) {
    SCOPED_TRACE(static_cast<int>(end));
    // A raising build counts as cancelled here, because the view is expected to end up the same in
    // both cases.
    const bool cancel = end != End::Completed;
    ItemRowBuilder builder(dcf_);
    builder.rent = {{D(2008, 3, 25), 2500}};
    builder.raises = end == End::Raised;
    // With 1 the builder's single step is the one that cancels; with -1 the build is left to run.
    testing::RecordingProgress progress(end == End::Cancelled ? 1 : -1);
    if (builder.raises) {
      EXPECT_THROW(dcf_.Build(builder, progress), EVError);
    } else {
      EXPECT_EQ(dcf_.Build(builder, progress), !cancel);
    }
    // The item row is present in all three cases. What differs is whether it was laid out, and so
    // whether the view has cells to sum.
    EXPECT_EQ(dcf_.ItemRows.GetCount(), 1);
    dcf_.TreeData.AddGroupingColumn("Section");
    dcf_.TreeData.BuildTree(dcf_.Columns, "", VSameCurrencyConverter());
    const VDCFTreeGroupNode* root = dcf_.TreeData.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetChildren().GetCount(), cancel ? 0 : 1);
    // Four positions are two captions and two yearly columns; a root without children has no
    // values at all.
    EXPECT_EQ(root->GetCount(), cancel ? 0 : 4);
    if (!cancel) {
      EXPECT_EQ(root->GetValue(kFirstValueColumn), 2500);
    }
  }
}

// Interval comes from files as a plain number. From 1/1/2008 to 1/1/2010 monthly columns are 24
// and a century-long one covers the term alone; 240,000 months (20,000 years) would date columns
// past the calendar's last year, 9999.
TEST_F(DCFTest, AnIntervalThatCutsNoDatedColumnsRefusesTheBuild) {
  struct IntervalCase {
    std::int32_t interval;
    bool builds;
    int columns;
  };
  // Zero, negative and overlarge intervals are refused. Over the two-year term one month gives 24
  // columns, and 1,200 months give a single column that reaches beyond the exit.
  const IntervalCase cases[] = {{0, false, 0},         {-3, false, 0},        {240000, false, 0},
                                {INT32_MAX, false, 0}, {INT32_MIN, false, 0}, {1, true, 24},
                                {1200, true, 1}};
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.interval);
    dcf_.Settings.Interval = c.interval;
    // The builder is shared by all the cases, so its record is emptied to let the count below
    // cover this case alone.
    builder_.calls.clear();
    EXPECT_EQ(dcf_.Build(builder_, progress_), c.builds);
    EXPECT_EQ(dcf_.Project(builder_, progress_), c.builds);
    // One call from Build and one from Project, or none, since a bad interval is caught before the
    // builder is asked.
    EXPECT_EQ(builder_.calls.size(), c.builds ? 2u : 0u);
    EXPECT_EQ(dcf_.Columns.GetCount(), c.columns);
    EXPECT_EQ(dcf_.GetRowCount(), c.builds ? 4 : 0);
  }
}

TEST_F(DCFTest, ClearFreesTheSheetButKeepsColumnsAndResults) {
  ASSERT_TRUE(dcf_.Build(builder_, progress_));
  // The cash-flow builder makes neither item rows nor group values, so both are added by hand to
  // give Clear something to free there.
  dcf_.AddItemRow(std::make_unique<VGrossRentItemRow>(nullptr));
  dcf_.TreeData.AddGroupValue("Section", "Gross Rent");
  dcf_.Clear();
  EXPECT_EQ(dcf_.GetRowCount(), 0);
  EXPECT_EQ(dcf_.ItemRows.GetCount(), 0);
  EXPECT_EQ(dcf_.Grid.GetRowCount(), 0);
  EXPECT_EQ(dcf_.ExcelData.GetCount(), 0);
  EXPECT_EQ(dcf_.TreeData.GetGroupCount(), 0);
  // The width is that of the widest row, so it drops to 0 with the rows although the two period
  // columns are kept.
  EXPECT_EQ(dcf_.GetColCount(), 0);
  EXPECT_EQ(dcf_.Columns.GetCount(), 2);
  EXPECT_NEAR(dcf_.Settings.IRR, 10, 1e-7);
}

TEST_F(DCFTest, PurchasesNeverPrecedeTheStartAndSalesOutsideTheTermFallOnTheExit) {
  struct ClampCase {
    TDateTime date;
    TDateTime purchase;
    TDateTime sale;
  };
  // The two rules are not symmetrical. A sale dated on the start itself, 1/1/2008, moves to the
  // exit, while a purchase on that day stays; a purchase in 2011, after the exit, is left alone,
  // while a sale then is pulled back to 1/1/2010.
  const ClampCase cases[] = {
      {0, D(2008, 1, 1), D(2010, 1, 1)},
      {D(2007, 6, 1), D(2008, 1, 1), D(2010, 1, 1)},
      {D(2008, 1, 1), D(2008, 1, 1), D(2010, 1, 1)},
      {D(2009, 6, 1), D(2009, 6, 1), D(2009, 6, 1)},
      {D(2010, 1, 1), D(2010, 1, 1), D(2010, 1, 1)},
      {D(2011, 1, 1), D(2011, 1, 1), D(2010, 1, 1)},
  };
  for (const ClampCase& c : cases) {
    EXPECT_EQ(dcf_.ClampPurchaseDate(c.date), c.purchase) << dcf_testing::DateText(c.date);
    EXPECT_EQ(dcf_.ClampSaleDate(c.date), c.sale) << dcf_testing::DateText(c.date);
  }
}

TEST_F(DCFTest, BandRowsCarryTheirColours) {
  // Red sits in the lowest byte and blue in the third, so 255, 255, 127 becomes 0x7FFFFF.
  const auto rgb = [](std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | green << 8 | blue << 16;
  };
  VBandRow& band = dcf_.AddBandRow("Gross Rent", 1);
  band.AddText("more");
  // The first band is read through its reference after this second row has been added, so rows
  // must keep their address while the sheet grows.
  dcf_.AddSubBandRow("Alpha", 0);
  ASSERT_EQ(dcf_.GetRowCount(), 2);
  EXPECT_EQ(band.Texts, (std::vector<std::string>{"Gross Rent", "more"}));
  EXPECT_EQ(band.Level, 1);
  EXPECT_EQ(band.Color, rgb(255, 255, 127));
  EXPECT_EQ(band.ExcelColorIndex, 36);
  const VCustomRow& subBand = dcf_.Rows.GetItem(1);
  EXPECT_EQ(subBand.Level, 0);
  EXPECT_EQ(subBand.Color, rgb(166, 202, 240));
  EXPECT_EQ(subBand.ExcelColorIndex, 37);
}

TEST_F(DCFTest, SpreadsheetRowsAreFoundByNameIgnoringCaseWithTheirNumberFormats) {
  // Without a known symbol for GBP the expected format below could not be put together.
  dcf_testing::KnowCurrency("GBP", "\xC2\xA3");
  VRow amounts;
  amounts.CurrencyCode = "GBP";
  VRow rates;
  rates.CurrencyCode = "GBP";
  // A format of the row's own wins over the one derived from its currency, so the rate is not
  // shown as pounds.
  rates.ExcelFormat = "0.000%";
  VRow plain;
  plain.ExcelFormat = "";
  VDCFExcelData& data = dcf_.ExcelData;
  data.Add("Net Income", amounts);
  data.Add("IRR", rates);
  data.Add("Plain", plain);
  ASSERT_NE(data.FindByName("net income"), nullptr);
  // The entry points at the caller's row, which therefore has to live as long as the entry is
  // used.
  EXPECT_EQ(data.FindByName("net income")->Row, &amounts);
  // The symbol is given in UTF-8 and quoted as literal text; negative amounts are shown in red and
  // in brackets.
  EXPECT_EQ(data.FindByName("NET INCOME")->NumberFormat,
            "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)");
  EXPECT_EQ(data.FindByName("irr")->NumberFormat, "0.000%");
  EXPECT_EQ(data.FindByName("Plain")->NumberFormat, "");
  // An unknown name gives null, so a caller has to check before reading the entry.
  EXPECT_EQ(data.FindByName("Cashflow"), nullptr);
}

TEST(NewDCFTest, ANewDCFRunsFromTodayForTheDefaultTermInYearlyColumns) {
  struct NewCase {
    TDateTime today;
    TDateTime exit;
    int columns;
    TDateTime firstValueDate;
  };
  // Five years from 29 February 2008 end in a year without a leap day, so the exit falls on 28
  // February 2013, and the first column is dated the 28th as well. Both terms need six yearly
  // columns, one more than their five years.
  const NewCase cases[] = {{D(2008, 6, 10), D(2013, 6, 10), 6, D(2008, 6, 10)},
                           {D(2008, 2, 29), D(2013, 2, 28), 6, D(2008, 2, 28)}};
  // The dates and column counts above hold for a term of five years, so the test stops here if the
  // option says otherwise.
  ASSERT_EQ(VOptions::Instance().Defaults->CashflowTerm, 5);
  for (const NewCase& c : cases) {
    const FixedClock clock(c.today);
    SetClock(&clock);
    VCustomDCF settings;
    // The fixed clock is withdrawn as soon as the settings exist: it is a local object, and the
    // dates checked below must have been taken at construction, not when the sheet is made or
    // built.
    SetClock(nullptr);
    VDCF& dcf = GetDCF(settings);
    EXPECT_EQ(dcf.Settings.StartDate, c.today);
    EXPECT_EQ(dcf.Settings.ExitDate, c.exit);
    EXPECT_EQ(dcf.Settings.Interval, 12);
    EXPECT_EQ(dcf.Settings.LevelOfDetail, 1);
    CashflowBuilder builder(dcf);
    VSilentProgress progress;
    ASSERT_TRUE(dcf.Build(builder, progress));
    EXPECT_EQ(dcf.Columns.GetCount(), c.columns);
    EXPECT_EQ(dcf.Columns.GetItem(0).ValueDate, c.firstValueDate);
  }
}

// A property created today and first built next month runs from today; settings a file set
// before the first build are the sheet's, and the sheet once made is kept.
TEST(NewDCFTest, AnInvestmentsDCFStartsWhenTheInvestmentWasCreated) {
  const FixedClock created(D(2008, 6, 10));
  SetClock(&created);
  VProperty property;
  const FixedClock built(D(2008, 7, 15));
  SetClock(&built);
  property.DCF->DiscountRate = 7;
  property.DCF->Interval = 6;

  VDCF& dcf = GetDCF(property);
  CashflowBuilder builder(dcf);
  VSilentProgress progress;
  const bool result = dcf.Build(builder, progress);
  // Reset before the first assertion that can leave the test, since otherwise the global clock
  // would go on pointing at a local object that is gone. That is why the result of the build is
  // kept and checked afterwards.
  SetClock(nullptr);

  ASSERT_TRUE(result);
  EXPECT_EQ(dcf.Settings.StartDate, D(2008, 6, 10));
  EXPECT_EQ(dcf.Settings.ExitDate, D(2013, 6, 10));
  EXPECT_EQ(dcf.Settings.DiscountRate, 7);
  EXPECT_EQ(dcf.Columns.GetCount(),
            11);  // six months each, from June 2008 to the one holding the exit
  // The settings own the sheet and the sheet refers back to the settings, so values written to
  // either are seen by both, and a second GetDCF returns the same sheet.
  EXPECT_EQ(property.DCF->Sheet.get(), &dcf);
  EXPECT_EQ(&dcf.Settings, property.DCF.get());
  EXPECT_EQ(&GetDCF(property), &dcf);
}

}  // namespace
}  // namespace brantor
