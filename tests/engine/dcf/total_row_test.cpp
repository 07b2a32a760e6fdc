// Total rows add up other rows without copying their payments.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/currencies/fx_rate_scenario.h"
#include "dcf_test_support.h"
#include "engine/dcf/multi_currency_row.h"
#include "engine/dcf/row.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;
using Values = std::vector<double>;
using Dated = std::vector<std::pair<TDateTime, double>>;

VDCFColumns Yearly(TDateTime start, TDateTime end) {
  VDCFColumns columns;
  columns.Build(12, start, end);
  return columns;
}

std::unique_ptr<VRow> RowOf(const std::string& currencyCode, const Dated& payments) {
  auto row = std::make_unique<VRow>();
  row->CurrencyCode = currencyCode;
  for (const auto& [date, amount] : payments) row->Payments.AddPayment(date, amount);
  return row;
}

// A total in pounds of first, a payment of its own, then second.
std::unique_ptr<VRow> TotalAround(VRow& first, TDateTime ownDate, double ownAmount, VRow& second) {
  auto total = std::make_unique<VRow>();
  total->CurrencyCode = "GBP";
  total->AddRow(first);
  total->Payments.AddPayment(ownDate, ownAmount);
  total->AddRow(second);
  return total;
}

Dated DatesAndAmounts(std::span<const VPayment> payments) {
  Dated dated;
  for (const VPayment& payment : payments) dated.emplace_back(payment.Date(), payment.Amount());
  return dated;
}

// Dollars convert at 0.5. On a day both rows pay, the row added first comes first; a row's own
// order on one day stays.
TEST(TotalRowTest, ATotalLaysOutItsRowsPaymentsInDateOrderWithoutCopyingThem) {
  VFXRateScenario rates;
  rates.SetRate("USD", "GBP", 0.5);
  const auto dollars = RowOf("USD", {{D(2009, 3, 25), -300}, {D(2008, 3, 25), 1000}});
  const auto pounds =
      RowOf("GBP", {{D(2008, 6, 24), 40}, {D(2008, 3, 25), 8}, {D(2008, 3, 25), 2}});
  const auto empty = RowOf("EUR", {});
  VMultiCurrencyRow total("GBP", rates);
  total.AddRow(*dollars);
  total.AddRow(*empty);
  total.AddRow(*pounds);
  EXPECT_TRUE(total.IsTotal());
  EXPECT_EQ(total.Payments.Count(), 0);
  EXPECT_EQ(total.PaymentCount(), 5);

  total.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(total), (Values{550, -150}));
  VPaymentList gathered;
  EXPECT_EQ(DatesAndAmounts(total.SortedPayments(gathered)), (Dated{{D(2008, 3, 25), 500},
                                                                    {D(2008, 3, 25), 8},
                                                                    {D(2008, 3, 25), 2},
                                                                    {D(2008, 6, 24), 40},
                                                                    {D(2009, 3, 25), -150}}));
  EXPECT_EQ(DatesAndAmounts(total.CellPayments(kFirstValueColumn + 1, gathered)),
            (Dated{{D(2009, 3, 25), -150}}));
  EXPECT_EQ(total.CellPayments(0, gathered).size(), 0u);
  EXPECT_EQ(total.CellPayments(kFirstValueColumn + 2, gathered).size(), 0u);
  // The sources are left as they were.
  EXPECT_EQ(dollars->Payments.GetItem(0).Amount(), -300);
}

// A section's total goes with its builder: the summary takes over the rows it adds up and its own
// payments, in the order they were added, each converted once.
TEST(TotalRowTest, ATotalTakesOverAnotherTotalsRowsAndOwnPayments) {
  VFXRateScenario rates;
  rates.SetRate("GBP", "EUR", 2);
  const auto unit = RowOf("GBP", {{D(2008, 3, 25), 100}, {D(2009, 3, 25), 50}});
  VMultiCurrencyRow summary("EUR", rates);
  {
    VRow section;
    section.CurrencyCode = "GBP";
    section.Payments.AddPayment(D(2008, 3, 25), 1);
    section.AddRow(*unit);
    section.Payments.AddPayment(D(2008, 3, 25), 3);
    summary.AddTotalOf(section);
  }
  EXPECT_EQ(summary.Payments.Count(), 2);
  EXPECT_EQ(summary.PaymentCount(), 4);
  summary.Layout(Yearly(D(2008, 1, 1), D(2010, 1, 1)), kFirstValueColumn);
  EXPECT_EQ(CellValues(summary), (Values{208, 100}));
  VPaymentList gathered;
  EXPECT_EQ(DatesAndAmounts(summary.CellPayments(kFirstValueColumn, gathered)),
            (Dated{{D(2008, 3, 25), 2}, {D(2008, 3, 25), 200}, {D(2008, 3, 25), 6}}));

  // A row copying the summary, as a cash flow does, takes the same payments in the order they
  // were added, converted again.
  rates.SetRate("EUR", "USD", 0.25);
  VMultiCurrencyRow copy("USD", rates);
  copy.AddPayments(summary);
  EXPECT_FALSE(copy.IsTotal());
  EXPECT_EQ(DatesAndAmounts(copy.Payments.Items()), (Dated{{D(2008, 3, 25), 0.5},
                                                           {D(2008, 3, 25), 50},
                                                           {D(2009, 3, 25), 25},
                                                           {D(2008, 3, 25), 1.5}}));
}

// The cash flow takes a total's payments in day order, those of one day in the order they were
// added, converted as a copy in that order would be: whether the rows are in day order, as laid
// out, or one has a payment before its first.
TEST(TotalRowTest, ACopyInDayOrderIsTheCopySortedByDay) {
  VFXRateScenario rates;
  rates.SetRate("GBP", "EUR", 2);
  const auto first = RowOf("GBP", {{D(2008, 3, 25), 1}, {D(2008, 3, 27), 2}});
  const auto inOrder = RowOf("GBP", {{D(2008, 3, 25), 3}, {D(2008, 3, 28), 4}});
  const auto outOfOrder =
      RowOf("GBP", {{D(2008, 3, 27), 5}, {D(2008, 3, 20), 6}, {D(2008, 3, 25), 8}});
  const Dated inOrderExpected{{D(2008, 3, 25), 2},
                              {D(2008, 3, 25), 6},
                              {D(2008, 3, 27), 4},
                              {D(2008, 3, 27), 14},
                              {D(2008, 3, 28), 8}};
  const Dated outOfOrderExpected{{D(2008, 3, 20), 12}, {D(2008, 3, 25), 2},  {D(2008, 3, 25), 16},
                                 {D(2008, 3, 27), 4},  {D(2008, 3, 27), 14}, {D(2008, 3, 27), 10}};
  for (const auto& [second, expected] : {std::pair{inOrder.get(), inOrderExpected},
                                         std::pair{outOfOrder.get(), outOfOrderExpected}}) {
    const auto section = TotalAround(*first, D(2008, 3, 27), 7, *second);
    VMultiCurrencyRow copy("EUR", rates);
    copy.AddPaymentsInDayOrder(*section);
    EXPECT_EQ(DatesAndAmounts(copy.Payments.Items()), expected);
  }
}

// The cash flow lays out the total it takes in day order from the payments it appended, and the
// total keeps those cells through its next layout; a cash flow converting the total's amounts
// leaves its layout to it. Yearly columns: 2008 takes 1000 + 8 + 40, the last one -300 + 2; the
// payment before the first column is in no cell.
TEST(TotalRowTest, ACashFlowLaysOutATotalFromThePaymentsItTakesInDayOrder) {
  const VDCFColumns columns = Yearly(D(2008, 1, 1), D(2010, 1, 1));
  const auto first =
      RowOf("GBP", {{D(2007, 12, 1), 5}, {D(2008, 3, 25), 1000}, {D(2009, 3, 25), -300}});
  const auto second = RowOf("GBP", {{D(2008, 6, 24), 40}, {D(2008, 3, 25), 8}});
  const auto owned = TotalAround(*first, D(2009, 6, 1), 2, *second);
  VRow& total = *owned;

  VRow cashflow;
  cashflow.CurrencyCode = "GBP";
  cashflow.Payments.AddPayment(D(2010, 2, 1), -50);
  cashflow.AddPaymentsLayingOut(total, columns, kFirstValueColumn);
  EXPECT_EQ(DatesAndAmounts(cashflow.Payments.Items()), (Dated{{D(2010, 2, 1), -50},
                                                               {D(2007, 12, 1), 5},
                                                               {D(2008, 3, 25), 1000},
                                                               {D(2008, 3, 25), 8},
                                                               {D(2008, 6, 24), 40},
                                                               {D(2009, 3, 25), -300},
                                                               {D(2009, 6, 1), 2}}));
  ASSERT_EQ(total.GetCellCount(), kFirstValueColumn + 2);
  EXPECT_EQ(CellValues(total), (Values{1048, -298}));
  const VCell* laidOut = total.GetCell(kFirstValueColumn);
  total.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(total.GetCell(kFirstValueColumn), laidOut);
  total.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(CellValues(total), (Values{1048, -298}));

  VFXRateScenario rates;
  rates.SetRate("GBP", "EUR", 2);
  VRow again;
  again.CurrencyCode = "GBP";
  again.AddRow(*first);
  VMultiCurrencyRow euros("EUR", rates);
  euros.AddPaymentsLayingOut(again, columns, kFirstValueColumn);
  EXPECT_EQ(DatesAndAmounts(euros.Payments.Items()),
            (Dated{{D(2007, 12, 1), 10}, {D(2008, 3, 25), 2000}, {D(2009, 3, 25), -600}}));
  EXPECT_EQ(again.GetCellCount(), 0);
  again.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(CellValues(again), (Values{1000, -300}));
}

// Net income adds up section totals: the cash flow taking it lays out each total it takes as it
// is from the same payments, and leaves one converted to lay itself out, and a plain row. Yearly
// columns; the rents pay 100 + 1 in 2008 and 7 + 20 in the last column; the costs -30 in 2008
// and -4 + 0.25 in the last; the dollars, at 2 pounds a dollar, 5 in the last column. Whether
// the rows are in day order or not, the sums are the same.
TEST(TotalRowTest, ACashFlowLaysOutTheTotalsItsTotalTakesAsTheyAre) {
  const VDCFColumns columns = Yearly(D(2008, 1, 1), D(2010, 1, 1));
  VFXRateScenario rates;
  rates.SetRate("USD", "GBP", 2);
  for (const Dated& officeRents : {Dated{{D(2008, 3, 25), 1}, {D(2009, 3, 25), 20}},
                                   Dated{{D(2009, 3, 25), 20}, {D(2008, 3, 25), 1}}}) {
    const auto shop = RowOf("GBP", {{D(2008, 3, 25), 100}, {D(2009, 3, 25), 7}});
    const auto office = RowOf("GBP", officeRents);
    const auto repairs = RowOf("GBP", {{D(2008, 9, 29), -30}, {D(2009, 3, 25), -4}});
    const auto hotel = RowOf("USD", {{D(2009, 6, 24), 2.5}});
    VMultiCurrencyRow rents("GBP", rates);
    rents.AddRow(*shop);
    rents.AddRow(*office);
    VMultiCurrencyRow costs("GBP", rates);
    costs.AddRow(*repairs);
    costs.Payments.AddPayment(D(2009, 3, 25), 0.25);
    VMultiCurrencyRow dollars("USD", rates);
    dollars.AddRow(*hotel);
    VMultiCurrencyRow netIncome("GBP", rates);
    netIncome.AddRow(rents);
    netIncome.AddRow(*shop);
    netIncome.AddRow(costs);
    netIncome.AddRow(dollars);

    VRow cashflow;
    cashflow.CurrencyCode = "GBP";
    cashflow.AddPaymentsLayingOut(netIncome, columns, kFirstValueColumn);
    EXPECT_EQ(CellValues(netIncome), (Values{171, 35.25}));
    EXPECT_EQ(CellValues(rents), (Values{101, 27}));
    EXPECT_EQ(CellValues(costs), (Values{-30, -3.75}));
    EXPECT_EQ(shop->GetCellCount(), 0);
    EXPECT_EQ(dollars.GetCellCount(), 0);

    const VCell* rentsLaidOut = rents.GetCell(kFirstValueColumn);
    rents.Layout(columns, kFirstValueColumn);
    costs.Layout(columns, kFirstValueColumn);
    dollars.Layout(columns, kFirstValueColumn);
    EXPECT_EQ(rents.GetCell(kFirstValueColumn), rentsLaidOut);
    EXPECT_EQ(CellValues(costs), (Values{-30, -3.75}));
    EXPECT_EQ(CellValues(dollars), (Values{0, 2.5}));
  }
}

// A summary counts its sections' days as each is added; a cash flow taking the summary in day
// order uses those counts and puts the payments where walking them would: whether its rows are
// in day order or not, and after a row took another payment, which the counts miss.
TEST(TotalRowTest, ASummaryCountingItsSectionsDaysAsAddedIsPutInTheSameDayOrder) {
  for (const Dated& officeRents : {Dated{{D(2008, 3, 25), 1}, {D(2009, 3, 25), 20}},
                                   Dated{{D(2009, 3, 25), 20}, {D(2008, 3, 25), 1}}}) {
    const auto shop = RowOf("GBP", {{D(2008, 3, 25), 100}, {D(2008, 6, 24), 7}});
    const auto office = RowOf("GBP", officeRents);
    const auto section = TotalAround(*shop, D(2008, 6, 24), 3, *office);
    VRow counted;
    counted.CurrencyCode = "GBP";
    counted.CountDaysOfTotals();
    counted.AddTotalOf(*section);
    VRow netIncome;
    netIncome.CurrencyCode = "GBP";
    netIncome.AddRow(counted);

    VRow cashflow;
    cashflow.AddPaymentsInDayOrder(netIncome);
    EXPECT_EQ(DatesAndAmounts(cashflow.Payments.Items()), (Dated{{D(2008, 3, 25), 100},
                                                                 {D(2008, 3, 25), 1},
                                                                 {D(2008, 6, 24), 7},
                                                                 {D(2008, 6, 24), 3},
                                                                 {D(2009, 3, 25), 20}}));
    shop->Payments.AddPayment(D(2008, 4, 1), 9);
    VRow again;
    again.AddPaymentsInDayOrder(netIncome);
    EXPECT_EQ(DatesAndAmounts(again.Payments.Items()), (Dated{{D(2008, 3, 25), 100},
                                                              {D(2008, 3, 25), 1},
                                                              {D(2008, 4, 1), 9},
                                                              {D(2008, 6, 24), 7},
                                                              {D(2008, 6, 24), 3},
                                                              {D(2009, 3, 25), 20}}));
  }
}

}  // namespace
}  // namespace brantor
