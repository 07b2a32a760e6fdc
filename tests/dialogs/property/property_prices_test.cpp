// The property dialog's prices, kept consistent without widgets.
#include "dialogs/property/property_prices.h"

#include <gtest/gtest.h>

#include "engine/valuation/property_valuation_builder.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// A purchase with a purchaser's cost of 5 % of the net price and a seller's cost of 2 %, and a
// sale with the seller's cost alone.
class PropertyPrices : public ::testing::Test {
 protected:
  PropertyPrices() {
    VProperty& property = model.Property;
    property.Purchase.Costs.PurchasersCosts.Add(
        {.Description = "Agent", .Type = TAmountType::Percentage, .Amount = 5});
    for (VTransaction* transaction : {&property.Purchase, &property.Sale}) {
      transaction->Costs.SellersCost.Type = TAmountType::Percentage;
      transaction->Costs.SellersCost.Amount = 2;
    }
    // The dates bound the cash flow; the valuation tests pick dates before, within and after this
    // span.
    property.DCF->StartDate = Day(1, 1, 2007);
    property.DCF->ExitDate = Day(31, 12, 2016);
  }

  testing::LetUnitModel model;
};

// Net = gross / 1.05; net-net = net × 0.98.
TEST_F(PropertyPrices, ATypedPriceGivesTheOtherTwoThroughTheCosts) {
  // Each row types one price and lists all three expected for both transactions. A net-net of
  // 98,000 gives net 98,000 / 0.98 = 100,000 and a purchase gross of 100,000 × 1.05 = 105,000. The
  // sale has no purchaser's cost, so its gross equals its net.
  struct Case {
    TPriceField field;
    double value;
    TPrices purchase;
    TPrices sale;
  } cases[] = {
      {TPriceField::Gross, 105000, {105000, 100000, 98000}, {105000, 105000, 102900}},
      {TPriceField::Net, 200000, {210000, 200000, 196000}, {200000, 200000, 196000}},
      {TPriceField::NetNet, 98000, {105000, 100000, 98000}, {100000, 100000, 98000}},
  };
  TPropertyPrices prices(model.Property, model.Options);
  for (const Case& c : cases) {
    const TPrices purchase = prices.TypedPurchase(c.field, c.value);
    EXPECT_NEAR(purchase.Gross, c.purchase.Gross, 1e-6) << c.value;
    EXPECT_NEAR(purchase.Net, c.purchase.Net, 1e-6) << c.value;
    EXPECT_NEAR(purchase.NetNet, c.purchase.NetNet, 1e-6) << c.value;
    const TPrices sale = prices.TypedSale(c.field, c.value);
    EXPECT_NEAR(sale.Gross, c.sale.Gross, 1e-6) << c.value;
    EXPECT_NEAR(sale.Net, c.sale.Net, 1e-6) << c.value;
    EXPECT_NEAR(sale.NetNet, c.sale.NetNet, 1e-6) << c.value;
  }
}

TEST_F(PropertyPrices, AValuedPurchaseWithoutADateIsValuedAtTheStartOfTheCashFlow) {
  VValuation atStart;
  VPropertyValuationBuilder(model.Property).Calculate(atStart, model.Options, Day(1, 1, 2007));
  // Guards the comparisons below, which would prove little if the valuation came to nothing.
  ASSERT_GT(atStart.Gross, 0);
  VValuation later;
  VPropertyValuationBuilder(model.Property).Calculate(later, model.Options, Day(1, 6, 2013));
  TPropertyPrices prices(model.Property, model.Options);
  // No date, a date before the cash flow and its first day all give the valuation of 1/1/2007. A
  // date within the cash flow, such as 1/6/2013 below, is used as it stands.
  for (TDateTime date : {kEmptyDate, Day(1, 6, 2003), Day(1, 1, 2007)}) {
    const TPrices valued = prices.ValuedPurchase(date);
    EXPECT_DOUBLE_EQ(valued.Gross, atStart.Gross) << date;
    EXPECT_DOUBLE_EQ(valued.NetNet, atStart.NetNet) << date;
  }
  EXPECT_DOUBLE_EQ(prices.ValuedPurchase(Day(1, 6, 2013)).Gross, later.Gross);
}

TEST_F(PropertyPrices, AValuedSaleOutsideTheCashFlowFallsOnItsExit) {
  TPropertyPrices prices(model.Property, model.Options);
  const TPrices atExit = prices.ValuedSale(Day(31, 12, 2016));
  ASSERT_GT(atExit.Gross, 0);
  // The first day of the cash flow counts as outside for a sale: like no date or one past the end,
  // it gives the price at the exit, 31/12/2016. A date inside, 1/1/2010, gets a price of its own.
  for (TDateTime date : {kEmptyDate, Day(1, 1, 2007), Day(1, 1, 2020)})
    EXPECT_EQ(prices.ValuedSale(date), atExit) << date;
  EXPECT_NE(prices.ValuedSale(Day(1, 1, 2010)), atExit);
}

// The share typed is kept by the prices object, not written to the property: at 50 % the valued
// gross halves while the model still holds its 100.
TEST_F(PropertyPrices, ValuationsUseTheEquityShareTypedAndLeaveTheStoredOne) {
  TPropertyPrices prices(model.Property, model.Options);
  const double whole = prices.ValuedPurchase(kEmptyDate).Gross;
  prices.SetEquityShare(50);
  // The tolerance of 0.01 leaves room for rounding in the valuation.
  EXPECT_NEAR(prices.ValuedPurchase(kEmptyDate).Gross, whole / 2, 0.01);
  EXPECT_EQ(model.Property.EquityShare, 100);
}

}  // namespace
}  // namespace brantor
