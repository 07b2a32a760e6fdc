/*
 * Checks the datasets that valuation reports print from, each filled from model objects built by
 * hand so that every expected text can be traced to its input. Adding income gives rows for the
 * layers and for their explanatory lines, tied together by IncomeID; a summary, costs and totals
 * go into datasets of their own. The cases at the edges matter most: a figure that does not apply
 * is left empty instead of zero, and costs with nothing to show get no row. The last two tests
 * cover the helpers that word an area unit and a capital value.
 */
#include "reports/valuation/valuation_datasets.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/costs/cost.h"
#include "core/model/investment/totals.h"
#include "core/model/settings/model_options.h"
#include "engine/income/capital_income.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/valuation.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// Reads a field of any row by walking there from the first, so calls can come in any order.
// Walking moves the dataset's cursor, hence the const_cast, and the cursor stays on that row
// afterwards. The row must exist, which is why the tests check RowCount before reading.
std::string Text(const MemoryDataset& dataset, std::size_t row, std::string_view field) {
  MemoryDataset& walk = const_cast<MemoryDataset&>(dataset);
  walk.First();
  for (std::size_t i = 0; i < row; ++i) walk.Next();
  return ValueToText(walk.Field(field));
}

// Gives each layer exactly one rent line and one capitalisation line, so a layer adds two rows to
// the Line dataset. The rent is cut to a whole number for its text: 5000 reads "£5000".
VIncome& AddLayer(VIncomeFlow& flow, TDateTime date, const std::string& event, double rent,
                  double value) {
  VIncome& layer = flow.AddLayer();
  layer.Date = date;
  layer.Event = event;
  layer.Rent = rent;
  layer.Value = value;
  layer.RentLines.AddLine(event + " rent", "£" + std::to_string(static_cast<int>(rent)));
  layer.CapitalisationLines.AddLine("YP", "10.0000");
  return layer;
}

// Two flows, the first with two layers and an excess flow of one layer: the excess layer is
// the first flow's third row, and the second flow starts FlowID 2 with IncomeID running on.
TEST(ValuationDatasetsTest, IncomeIdRunsOnWhileAFlowAndItsExcessShareTheirFlowId) {
  VModelOptions options;
  VCapitalIncome income;
  VPropertyIncome& property =
      income.Add(std::make_unique<VPropertyIncome>(options, std::string("GBP"), 1.0));
  VIncomeFlow& shop = property.Flows.AddFlow("GBP");
  shop.Name = "Shop";
  AddLayer(shop, Day(1, 1, 2007), "Current", 100000, 270000);
  AddLayer(shop, Day(1, 1, 2010), "Review", 120000, 1300000);
  // The excess flow belongs to the shop's flow and is not in the property's list, yet its rows
  // must come before those of the office.
  shop.ExcessFlow = std::make_unique<VIncomeFlow>("GBP");
  shop.ExcessFlow->Name = "Shop excess";
  AddLayer(*shop.ExcessFlow, Day(1, 1, 2007), "Excess", 5000, 12000);
  VIncomeFlow& office = property.Flows.AddFlow("EUR");
  office.Name = "Office";
  AddLayer(office, Day(1, 6, 2008), "Relet", 50000, 600000);

  TValuationDatasets data;
  data.AddCapitalIncome(income);

  const struct {
    const char* flowId;
    const char* incomeId;
    const char* name;
    const char* date;
    const char* event;
    const char* currency;
  } rows[] = {
      {"1", "1", "Shop", "01/01/2007", "Current", "GBP"},
      {"1", "2", "Shop", "01/01/2010", "Review", "GBP"},
      {"1", "3", "Shop excess", "01/01/2007", "Excess", "GBP"},
      {"2", "4", "Office", "01/06/2008", "Relet", "EUR"},
  };
  ASSERT_EQ(data.Valuation.RowCount(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(data.Valuation, i, "FlowID"), rows[i].flowId);
    EXPECT_EQ(Text(data.Valuation, i, "IncomeID"), rows[i].incomeId);
    EXPECT_EQ(Text(data.Valuation, i, "Name"), rows[i].name);
    EXPECT_EQ(Text(data.Valuation, i, "Date"), rows[i].date);
    EXPECT_EQ(Text(data.Valuation, i, "Event"), rows[i].event);
    EXPECT_EQ(Text(data.Valuation, i, "CurrencyCode"), rows[i].currency);
  }
  EXPECT_EQ(Text(data.Valuation, 2, "Gross"), "5000");
  EXPECT_EQ(Text(data.Valuation, 2, "Value"), "12000");
  // Each row's income lines, then its capitalisation lines, under its IncomeID.
  ASSERT_EQ(data.Line.RowCount(), 8u);
  // Two lines a layer put the first two layers in rows 0 to 3, so the third layer, the excess, has
  // its rent in row 4 and its YP in row 5.
  EXPECT_EQ(Text(data.Line, 4, "IncomeID"), "3");
  EXPECT_EQ(Text(data.Line, 4, "Text"), "Excess rent");
  EXPECT_EQ(Text(data.Line, 4, "Amount"), "£5000");
  EXPECT_EQ(Text(data.Line, 5, "IncomeID"), "3");
  EXPECT_EQ(Text(data.Line, 5, "Text"), "YP");
}

TEST(ValuationDatasetsTest, SummaryTakesTheValuationAndItsFirstRunningYield) {
  VValuation valuation;
  valuation.Gross = 1666668.98;
  valuation.Net = 1576046.32;
  valuation.NetNet = 1560000;
  valuation.NetSay = 1550000;
  valuation.Locked = true;
  valuation.InitialYield = 6;
  VRunningYield first;
  first.GrossIncome = 100000;
  valuation.RunningYields.Add(first);
  valuation.SetPurchaseCosts(VTransactionCost(), false, 17.5);

  TValuationDatasets data;
  data.AddSummary(valuation, "GBP");
  // The dataset holds the plain number; rounding and separators are left to the report.
  EXPECT_EQ(Text(data.Summary, 0, "Gross"), "1666668.98");
  EXPECT_EQ(Text(data.Summary, 0, "ShowNetSay"), "1");
  EXPECT_EQ(Text(data.Summary, 0, "GrossRent"), "100000");
  EXPECT_EQ(Text(data.Summary, 0, "PurchCostsVAT"), "(VAT @ 17.500% applied)");

  TValuationDatasets noYields;
  VValuation plain;
  noYields.AddSummary(plain, "GBP");
  // Without a running yield there is no rent to take, and without purchase costs set there is no
  // VAT note, so both fields stay empty.
  EXPECT_TRUE(IsEmptyValue(noYields.Summary.Field("GrossRent")));
  EXPECT_TRUE(IsEmptyValue(noYields.Summary.Field("PurchCostsVAT")));
}

TEST(ValuationDatasetsTest, CostsLeaveOutWhatHasNoDescriptionAmountOrCost) {
  VValuation valuation;
  VValueCosts& purchase = valuation.PurchaseCosts.PurchasersCosts;
  // The stamp duty is 5.75 % of a gross 1,666,668.98, which is 95,833.47. Of the four costs added
  // here two get a row: the third has no description and the fourth has neither amount nor cost.
  purchase.Add({"Stamp Duty", TAmountType::Percentage, 5.75, 95833.47});
  purchase.Add({"Legal", TAmountType::Amount, 12500, 12500});
  purchase.Add({"", TAmountType::Amount, 300, 300});
  purchase.Add({"Agent", TAmountType::Percentage, 0, 0});
  valuation.PurchaseCosts.SellersCost = {"", TAmountType::Percentage, 0, 0};
  VCapitalCost& roof = valuation.CapitalCosts.AddCost(VCost());
  roof.Name = "Roof";
  roof.Amount = -100000;
  roof.Rate = 10;
  roof.Date = Day(1, 1, 2009);
  // 100,000 discounted over two years at 10 % is 100,000 / 1.21 = 82,644.63; costs are negative
  // here.
  roof.PresentValue = -82644.63;
  // A capital cost without a date still gets its row, with an empty date text.
  valuation.CapitalCosts.AddCost(VCost()).Name = "Undated";

  TValuationDatasets data;
  data.AddCosts(valuation, "GBP", true);
  ASSERT_EQ(data.PurchCosts.RowCount(), 2u);
  EXPECT_EQ(Text(data.PurchCosts, 0, "Amount"), "5.750%");
  EXPECT_EQ(Text(data.PurchCosts, 1, "Amount"), "12,500");
  EXPECT_EQ(data.SellersCosts.RowCount(), 0u);
  ASSERT_EQ(data.CapitalCosts.RowCount(), 2u);
  EXPECT_EQ(Text(data.CapitalCosts, 0, "Date"), "01/01/2009");
  EXPECT_EQ(Text(data.CapitalCosts, 1, "Date"), "");

  // Unlike a purchaser's cost, a seller's cost without a description is kept when it has an
  // amount, and is given a caption.
  valuation.PurchaseCosts.SellersCost = {"", TAmountType::Percentage, 1.5, 25000};
  TValuationDatasets exit;
  // The last argument decides whether capital costs are listed: the valuation still holds both,
  // but false gives no rows.
  exit.AddCosts(valuation, "GBP", false);
  EXPECT_EQ(exit.CapitalCosts.RowCount(), 0u);
  ASSERT_EQ(exit.SellersCosts.RowCount(), 1u);
  EXPECT_EQ(Text(exit.SellersCosts, 0, "Name"), "Sellers Costs");
  EXPECT_EQ(Text(exit.SellersCosts, 0, "Amount"), "1.500%");
}

TEST(ValuationDatasetsTest, TotalsGiveTheVacantShareOnlyWithAnERV) {
  VTotals totals;
  totals.ERV = Money::FromDouble(200000);
  totals.VacantERV = Money::FromDouble(50000);
  totals.Area = 1.5;
  totals.UnitCount = 4;
  totals.VacantUnitCount = 1;
  TValuationDatasets data;
  // SetTotals writes into the current row of the summary, so a row must be appended first.
  data.Summary.Append();
  data.SetTotals(totals, TAreaUnit::Acres);
  // 50,000 / 200,000 = 25 %. With no ERV, as below, there is nothing to divide by and the field
  // stays empty.
  EXPECT_EQ(Text(data.Summary, 0, "TotalVacantPerc"), "25");
  EXPECT_EQ(Text(data.Summary, 0, "AreaDesc"), "acres");

  TValuationDatasets noERV;
  noERV.Summary.Append();
  noERV.SetTotals(VTotals(), TAreaUnit::Feet);
  EXPECT_TRUE(IsEmptyValue(noERV.Summary.Field("TotalVacantPerc")));
}

TEST(ValuationDatasetsTest, AreaDescriptionsCountAcresAndHectares) {
  // Acres and hectares take the plural above one, so 0.5 is still "hectare", while feet and metres
  // read the same for any area. A value outside the named units gives an empty text.
  const struct {
    TAreaUnit unit;
    double area;
    const char* text;
  } cases[] = {
      {TAreaUnit::Acres, 1, "acre"},         {TAreaUnit::Acres, 1.5, "acres"},
      {TAreaUnit::Feet, 2000, "sq. ft"},     {TAreaUnit::Metres, 2000, "sq. m"},
      {TAreaUnit::Hectares, 0.5, "hectare"}, {TAreaUnit::Hectares, 3, "hectares"},
      {static_cast<TAreaUnit>(9), 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaDescription(c.unit, c.area), c.text) << c.area;
}

TEST(ValuationDatasetsTest, CapitalValueIsTheShareHeldWithItsCurrencySign) {
  const struct {
    double share;
    const char* title;
    const char* value;
  } cases[] = {
      {50, "CAPITAL VALUE (Equity Share 50.000%)", "£500,000"},
      {100, "CAPITAL VALUE", "£1,000,000"},
      {12.5, "CAPITAL VALUE (Equity Share 12.500%)", "£125,000"},
  };
  // The expected values carry the pound sign, so the currency is set up before any text is made. A
  // full share is left out of the title, and 12.5 % of 1,000,000 gives 125,000.
  testing::KnowPounds();
  for (const auto& c : cases) {
    const TCapitalValueText text = CapitalValueText(1000000, c.share, "GBP");
    EXPECT_EQ(text.Title, c.title);
    EXPECT_EQ(text.Value, c.value);
  }
}

}  // namespace
}  // namespace brantor
