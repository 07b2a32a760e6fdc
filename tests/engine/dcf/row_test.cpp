/*
 * Checks how a row turns dated payments into cells. Payments are added to the row, Layout sorts
 * them into the given columns from a first cell index on, leaving the positions before it for
 * captions, and the tests read the cells back as values or text. The later tests cover who holds a
 * cell when rows are laid out again, moved or shown elsewhere, and the rows that build on this
 * one: converted currencies, headers, bands and plain values. Many tests share one payment list,
 * whose expected sums change only with the columns.
 */
#include "engine/dcf/row.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/currencies/fx_rate_scenario.h"
#include "dcf_test_support.h"
#include "engine/dcf/band_row.h"
#include "engine/dcf/header_row.h"
#include "engine/dcf/multi_currency_row.h"
#include "engine/dcf/value_row.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;
using Values = std::vector<double>;

// Columns are twelve months long unless months says otherwise; 36 makes a single column of the
// three years from 2008 to 2011.
VDCFColumns Yearly(TDateTime start, TDateTime end, int months = 12) {
  VDCFColumns columns;
  columns.Build(months, start, end);
  return columns;
}

// Payments are added in the order given, without sorting, so a test can choose the order that
// Layout meets.
void AddPayments(VRow& row, const std::vector<std::pair<TDateTime, double>>& payments) {
  for (const auto& [date, amount] : payments) row.Payments.AddPayment(date, amount);
}

// A payment on a column's end belongs to the next column, one after the last column's end
// still counts in the last, and one before the first column is in no cell.
std::vector<std::pair<TDateTime, double>> Payments() {
  // Over 2008 to 2011 in yearly columns this gives 100 + 50 = 150, then 25, then 10 + 5 = 15; the
  // 7 is left out. Tests pick payments by position, so the order matters.
  return {{D(2007, 12, 31), 7}, {D(2008, 1, 1), 100}, {D(2008, 12, 31), 50},
          {D(2009, 1, 1), 25},  {D(2010, 6, 15), 10}, {D(2011, 2, 1), 5}};
}

TEST(DCFRowTest, PaymentsFallIntoTheColumnOfTheirDate) {
  VRow row;
  AddPayments(row, Payments());
  row.Layout(Yearly(D(2008, 1, 1), D(2011, 1, 1)), kFirstValueColumn);
  // Two caption positions and three yearly columns. The captions were never set, so their cells
  // are null.
  EXPECT_EQ(row.GetCellCount(), 5);
  EXPECT_EQ(CellValues(row), (Values{150, 25, 15}));
  EXPECT_EQ(row.GetCell(0), nullptr);
  EXPECT_EQ(row.GetCell(1), nullptr);
  const auto* cell = dynamic_cast<const VPaymentCell*>(row.GetCell(3));
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->Payments.size(), 1u);
  // The cell points at the row's own payment instead of copying it, so the pointer is good only
  // while that payment exists. Payment 3 is the 25 of 1/1/2009, the start of the second column.
  EXPECT_EQ(cell->Payments[0], &row.Payments.GetItem(3));
  EXPECT_EQ(cell->StartDate, D(2009, 1, 1));
  EXPECT_EQ(cell->EndDate, D(2010, 1, 1));
}

// Rows such as void-period costs collect their payments out of date order.
TEST(DCFRowTest, PaymentsOutOfDateOrderAreLaidOutAsIfSorted) {
  VRow row;
  const auto payments = Payments();
  // The amounts arrive as 10, 100, 5, 7, 25, 50, so the columns are visited back and forth, and
  // the payment before the first column comes in the middle.
  AddPayments(row, {payments[4], payments[1], payments[5], payments[0], payments[3], payments[2]});
  row.Layout(Yearly(D(2008, 1, 1), D(2011, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(row), (Values{150, 25, 15}));
}

TEST(DCFRowTest, ASingleColumnStillLeavesOutPaymentsBeforeIt) {
  VRow row;
  AddPayments(row, Payments());
  row.Layout(Yearly(D(2008, 1, 1), D(2011, 1, 1), 36), kFirstValueColumn);
  // 100 + 50 + 25 + 10 + 5 = 190. Counting the payment of 31/12/2007 too would give 197.
  EXPECT_EQ(CellValues(row), (Values{190}));
}

TEST(DCFRowTest, ALayoutReplacesTheCellsAndClearDropsCellsAndPayments) {
  VRow row;
  AddPayments(row, Payments());
  row.Layout(Yearly(D(2008, 1, 1), D(2011, 1, 1)), kFirstValueColumn);
  row.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  // With the columns ending at 1/1/2010, the last one also takes the later payments: 25 + 10 + 5 =
  // 40.
  EXPECT_EQ(CellValues(row), (Values{150, 40}));
  row.Clear();
  EXPECT_EQ(row.GetCellCount(), 0);
  EXPECT_EQ(row.Payments.Count(), 0);
}

// The sheet's layout that follows a layout ahead keeps its cells; the one after lays out anew.
TEST(DCFRowTest, ARowLaidOutAheadKeepsItsCellsThroughTheNextLayoutOnly) {
  VRow row;
  AddPayments(row, Payments());
  row.LayoutAhead(Yearly(D(2008, 1, 1), D(2011, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(row), (Values{150, 25, 15}));
  // These columns differ from those laid out ahead, so the three cells that remain prove this call
  // left them alone. It also uses up the exemption, and the next call makes two cells.
  row.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(row), (Values{150, 25, 15}));
  row.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(row), (Values{150, 40}));
}

// A row laid out again makes its cells where the last ones were, with nothing of them left, and
// keeps its captions; cells moved to another row and cut to the captions are made there.
TEST(DCFRowTest, ALayoutMakesTheCellsInTheRoomOfTheLast) {
  const VDCFColumns columns = Yearly(D(2008, 1, 1), D(2011, 1, 1));
  VRow row;
  row.SetTextCell(0, "Unit 1");
  AddPayments(row, Payments());
  row.Layout(columns, kFirstValueColumn);
  const VCell* const firstCell = row.GetCell(kFirstValueColumn);
  // Brings 2009 to 25 + 1000 = 1025. A payment left in the reused cell from the first layout would
  // be counted twice.
  row.Payments.AddPayment(D(2009, 6, 1), 1000);
  row.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(row.GetCell(kFirstValueColumn), firstCell);
  EXPECT_EQ(CellValues(row), (Values{150, 1025, 15}));
  EXPECT_EQ(row.GetCellText(0), "Unit 1");

  VRow next;
  // The move takes the captions along with the value cells and leaves the first row with no cells.
  next.Cells = std::move(row.Cells);
  EXPECT_EQ(row.GetCellCount(), 0);
  EXPECT_EQ(next.GetCellText(0), "Unit 1");
  // Cutting the count to the captions drops the value cells but keeps their room, which is why the
  // next layout makes its first value cell at the old address.
  next.Cells.SetCount(kFirstValueColumn);
  AddPayments(next, {{D(2010, 1, 1), 3}});
  next.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(next.GetCell(kFirstValueColumn), firstCell);
  EXPECT_EQ(CellValues(next), (Values{0, 0, 3}));
}

// A caption set again takes the cell the row set before; one over a cell shown from another
// row replaces it there and leaves the other row's caption alone.
TEST(DCFRowTest, ACaptionSetAgainTakesItsOwnCellAndNeverAShownOne) {
  VRow row;
  row.SetTextCell(0, "Unit 1");
  const VCell* const caption = row.GetCell(0);
  // The text is long enough to need a new string buffer, yet the cell holding it must stay at the
  // same address.
  row.SetTextCell(0, "Unit 1 - a caption longer than a short string");
  EXPECT_EQ(row.GetCell(0), caption);
  EXPECT_EQ(row.GetCellText(0), "Unit 1 - a caption longer than a short string");

  VRow showing;
  // Position 0 now shows the other row's cell. Writing the caption into it would change that row's
  // text too, so SetTextCell has to put a new cell here.
  showing.Cells.Show(0, row.Cells);
  showing.SetTextCell(0, "Shown");
  EXPECT_NE(showing.GetCell(0), caption);
  EXPECT_EQ(showing.GetCellText(0), "Shown");
  EXPECT_EQ(row.GetCellText(0), "Unit 1 - a caption longer than a short string");
}

TEST(DCFRowTest, CellQueriesAnswerForEmptyAndMissingPositions) {
  dcf_testing::DisplaySettingsGuard settings;
  VRow row;
  row.Payments.AddPayment(D(2008, 5, 1), -1200.4);
  row.SetTextCell(0, "Unit 1");
  row.Layout(Yearly(D(2008, 1, 1), D(2009, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(row.GetCellText(0), "Unit 1");
  EXPECT_EQ(row.GetCellText(1), "");
  EXPECT_EQ(row.GetCellText(2), "-1,200");
  // One past the last cell, the text is simply empty, whereas GetCell with the same index is an
  // error.
  EXPECT_EQ(row.GetCellText(3), "");
  EXPECT_EQ(row.GetText(0), "Unit 1");
  EXPECT_FALSE(row.IsValueCell(0));
  EXPECT_FALSE(row.IsValueCell(1));
  EXPECT_TRUE(row.IsValueCell(2));
  EXPECT_TRUE(row.IsCellNegative(2));
  EXPECT_FALSE(row.IsCellNumeric(1));
  // A text cell counts as 0 when asked for its value.
  EXPECT_EQ(row.GetCellValue(0), 0);
  testing::ExpectError([&] { row.GetCell(3); }, "ACol out of range in VCellArray.GetCells");
}

TEST(DCFRowTest, ValueCellsTakeTheRowsCurrencyAndFormatAndTheLayoutEndsTheRow) {
  VRow row;
  row.CurrencyCode = "GBP";
  row.DisplayFormat = ",0.00";
  row.SetValueCell(1, 2.5);
  // Lies beyond the single column, so the layout drops it: two caption positions and one column
  // leave three cells.
  row.SetValueCell(4, 9);
  row.Payments.AddPayment(D(2008, 5, 1), 1);
  row.Layout(Yearly(D(2008, 1, 1), D(2009, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(row.GetCellCount(), 3);
  // Cell 1 was set by hand and cell 2 made by the layout from a payment; both must carry the row's
  // currency and format.
  for (const int index : {1, 2}) {
    const auto* cell = dynamic_cast<const VValueCell*>(row.GetCell(index));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CurrencyCode(), "GBP");
    EXPECT_EQ(cell->Format(), ",0.00");
  }
  EXPECT_EQ(row.GetCellValue(1), 2.5);
  EXPECT_EQ(row.GetCellValue(2), 1);
}

TEST(DCFRowTest, ScaleAndAddPaymentsCopyDatesAndAmounts) {
  VRow source;
  AddPayments(source, {{D(2008, 3, 25), 1000}, {D(2008, 6, 24), -400}});
  source.Payments.GetItem(0).Log().Add("rent");
  VRow row;
  row.AddPayments(source);
  // Halves the copies only; the source still holds 1000 afterwards.
  row.Scale(0.5);
  ASSERT_EQ(row.Payments.Count(), 2);
  EXPECT_EQ(row.Payments.GetItem(0).Date(), D(2008, 3, 25));
  EXPECT_EQ(row.Payments.GetItem(0).Amount(), 500);
  EXPECT_EQ(row.Payments.GetItem(1).Amount(), -200);
  EXPECT_EQ(source.Payments.GetItem(0).Amount(), 1000);
}

TEST(DCFRowTest, AMultiCurrencyRowConvertsEachPaymentFromTheSourceRowsCurrency) {
  VFXRateScenario rates;
  rates.SetRate("USD", "GBP", 0.5);
  VRow dollars;
  dollars.CurrencyCode = "USD";
  AddPayments(dollars, {{D(2008, 3, 25), 1000}, {D(2009, 3, 25), -300}});
  VRow pounds;
  pounds.CurrencyCode = "GBP";
  AddPayments(pounds, {{D(2008, 6, 24), 40}});
  VMultiCurrencyRow row("GBP", rates);
  row.AddPayments(dollars);
  row.AddPayments(pounds);
  EXPECT_EQ(row.CurrencyCode, "GBP");
  row.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  // 2008 holds 1000 x 0.5 + 40 = 540 and 2009 holds -300 x 0.5 = -150. The pounds go in unchanged.
  EXPECT_EQ(CellValues(row), (Values{540, -150}));
}

TEST(DCFRowTest, HeaderRowsCaptionTheColumnsAndBandRowsIgnoreThem) {
  dcf_testing::DisplaySettingsGuard settings;
  const VDCFColumns columns = Yearly(D(2008, 3, 15), D(2010, 3, 15));
  VHeaderRow header;
  header.Layout(columns, kFirstValueColumn);
  // The captions run from Mar-08 to Mar-10, three of them after the two caption positions,
  // although the dates are two years apart.
  EXPECT_EQ(header.GetCellCount(), 5);
  EXPECT_EQ(header.GetCellText(2), "Mar-08");
  EXPECT_EQ(header.GetCellText(4), "Mar-10");

  VBandRow band;
  band.AddText("Gross Rent");
  band.AddText("Totals");
  // The first index of 5 has no effect either: the band keeps just its two texts, from position 0.
  band.Layout(columns, 5);
  EXPECT_EQ(band.GetCellCount(), 2);
  EXPECT_EQ(band.GetCellText(0), "Gross Rent");
  EXPECT_EQ(band.GetCellText(1), "Totals");
}

TEST(DCFRowTest, ValueRowsShowTheirValuesAndKeepExplanationsPerValue) {
  VValueRow row(2);
  row.SetValue(0, 103000);
  row.SetValue(1, 106090);
  row.AddDetails(1, {"Growth", "Result"});
  // GetDetails returns the stored list itself, so what is appended here stays with the row.
  row.GetDetails(1).push_back("More");
  EXPECT_EQ(row.GetDetails(0), std::vector<std::string>{});
  EXPECT_EQ(row.GetDetails(1), (std::vector<std::string>{"Growth", "Result", "More"}));
  // Reading a value past the end gives 0, which also lets the row fill a third column below.
  // Setting a value or asking for details there is an error.
  EXPECT_EQ(row.GetValue(2), 0);
  row.Layout(Yearly(D(2008, 1, 1), D(2011, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(row), (Values{103000, 106090, 0}));
  testing::ExpectError([&] { row.SetValue(2, 1); }, "VValueRow.SetValues - Index out of range");
  testing::ExpectError([&] { row.GetDetails(2); }, "VValueRow.GetDetails - Index out of range");
}

}  // namespace
}  // namespace brantor
