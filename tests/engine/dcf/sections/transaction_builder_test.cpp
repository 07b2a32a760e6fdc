/*
 * Checks how a property's purchase and sale become rows of a discounted cash flow sheet. Each test
 * fills in the property, calculates one or both sides, then calls AddRows, which puts five lines
 * on the sheet and leaves the overall cash flow in the builder's TotalRow. The two are checked
 * apart, since the total is not one of the sheet's five lines. Tests with several cases share one
 * sheet and property, so they clear the sheet and build a new builder for each case.
 */
#include "engine/dcf/sections/transaction_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/transactions/value_cost.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/transaction_row.h"
#include "engine/valuation/property_valuation_builder.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;

// Half a penny either way, so amounts that agree to the penny pass although the expected figures
// carry more decimals.
constexpr double kPenny = 0.005;

// Purchase amounts are negative because they are paid out; sale amounts are positive, the costs
// included. A sale's Gross less its Purch. Costs gives its Net, and Net less Seller's Costs gives
// Net Net.
struct ExpectedLine {
  std::string Caption;
  double AtPurchase;
  double AtSale;
};

// The percentage is in points: 5.75 means 5.75 %, not 0.0575.
VValueCost PercentageCost(const std::string& description, double percent) {
  VValueCost cost;
  cost.Description = description;
  cost.Type = TAmountType::Percentage;
  cost.Amount = percent;
  return cost;
}

// A property of the let-unit model with a DCF from 1/1/2008 to 1/1/2013, bought and sold by
// hand unless a test says otherwise.
class TransactionBuilderTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // builder_ already exists when this body runs, so it sees these values only through the property
  // and sheet it was given. The term is set on dcf_.Settings, not on settings_, which was handed
  // over earlier.
  TransactionBuilderTest() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2013, 1, 1);
    Property.Purchase.Method = TManualAuto::Manual;
    Property.Sale.Method = TManualAuto::Manual;
  }

  // Works out both sides and adds the section to the sheet.
  VDCFPropertyTransactionBuilder& Run() {
    // AddRows comes last because it lays out what the calculations left in the builder. A side
    // that was not calculated still gets its dated payment, with an amount of zero.
    builder_.CalcPurchase();
    builder_.CalcSale();
    builder_.AddRows();
    return builder_;
  }

  // Each of the five lines holds one payment at purchaseDate and one at saleDate.
  void ExpectLines(TDateTime purchaseDate, TDateTime saleDate,
                   const std::vector<ExpectedLine>& expected) const {
    // Stops here on a wrong count, since the loop indexes expected by sheet row. An ASSERT leaves
    // only this helper; the calling test carries on.
    ASSERT_EQ(dcf_.GetRowCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < dcf_.GetRowCount(); ++i) {
      SCOPED_TRACE(expected[i].Caption);
      // A cast to a reference throws if the row is of another type, so a wrong row type fails the
      // test.
      const auto& row = dynamic_cast<const VPropertyTransactionRow&>(dcf_.Rows.GetItem(i));
      EXPECT_EQ(row.GetCellText(0), expected[i].Caption);
      EXPECT_EQ(row.Level, 0);
      EXPECT_EQ(row.CurrencyCode, "GBP");
      ASSERT_EQ(row.Payments.Count(), 2);
      EXPECT_EQ(DateText(row.Payments.GetItem(0).Date()), DateText(purchaseDate));
      EXPECT_NEAR(row.Payments.GetItem(0).Amount(), expected[i].AtPurchase, kPenny);
      EXPECT_EQ(DateText(row.Payments.GetItem(1).Date()), DateText(saleDate));
      EXPECT_NEAR(row.Payments.GetItem(1).Amount(), expected[i].AtSale, kPenny);
    }
  }

  // Members are initialised in the order declared: dcf_ needs settings_, and builder_ needs dcf_.
  VDCFSettings settings_;
  VDCF dcf_{settings_};
  VDCFPropertyTransactionBuilder builder_{Property, Options, dcf_};
};

// Gross 1,000,000 with purchaser's costs of 5.75 % taken out of it: Net = 1,000,000 / (1 +
// 0.0575 x (1 + VAT)), VAT only when the buyer has not elected for it (python3).
TEST_F(TransactionBuilderTest, AManualPurchaseIsPaidAtTheStartToThePenny) {
  struct Case {
    bool VATElected;
    double VATRate;
    double Net;
  };
  // With VAT at 20 % and no election the costs are 0.0575 x 1.2 = 0.069, so Net = 1,000,000 /
  // 1.069 = 935,453.70. Electing brings the divisor back to 1.0575, the same as a rate of zero.
  const Case cases[] = {
      {false, 0, 945626.477541371}, {false, 20, 935453.695042095}, {true, 20, 945626.477541371}};
  for (const Case& c : cases) {
    // Adding 1000 for an election tells the cases apart in a failure message: 0, 20 and 1020.
    SCOPED_TRACE(c.VATRate + (c.VATElected ? 1000 : 0));
    dcf_.Clear();
    Property.VATElected = c.VATElected;
    Property.VATRate = c.VATRate;
    // Costs add up in the list, so without clearing it the second case would be charged 5.75 %
    // twice.
    Property.Purchase.Costs.PurchasersCosts.Clear();
    Property.Purchase.Costs.PurchasersCosts.Add(PercentageCost("Agent", 5.75));
    Property.Purchase.Gross = Money::FromDouble(1000000);
    VDCFPropertyTransactionBuilder builder(Property, Options, dcf_);
    builder.CalcPurchase();
    builder.AddRows();
    // CalcSale is not called, so the sale column is zero, yet its payments are still dated on the
    // exit.
    ExpectLines(D(2008, 1, 1), D(2013, 1, 1),
                {{"Gross", -1000000, 0},
                 {"Purch. Costs", -(1000000 - c.Net), 0},
                 {"Net", -c.Net, 0},
                 {"Seller's Costs", 0, 0},
                 {"Net Net", -c.Net, 0}});
    // The buyer pays the gross price.
    ASSERT_EQ(builder.TotalRow.Payments.Count(), 2);
    EXPECT_EQ(builder.TotalRow.Payments.GetItem(0).Amount(), -1000000);
    EXPECT_EQ(builder.TotalRow.Payments.GetItem(1).Amount(), 0);
    EXPECT_EQ(builder.TotalRow.GetCellText(0), "Total Purchase/Sale");
  }
}

// The sale nets 1,100,000 after a seller's cost of 2 % of its net value: Net = 1,100,000 / 0.98
// = 1,122,448.98, and its buyer's costs of 5.75 % come on top: Gross = Net x 1.0575 (python3).
TEST_F(TransactionBuilderTest, AManualSaleIsReceivedOnItsDateNetOfBothCosts) {
  Property.Purchase.Costs.PurchasersCosts.Add(PercentageCost("Agent", 5.75));
  Property.Purchase.Gross = Money::FromDouble(1000000);
  Property.Sale.Date = D(2010, 7, 1);
  Property.Sale.Costs.PurchasersCosts.Add(PercentageCost("Agent", 5.75));
  // The 2 % is taken of the net value, giving 22,448.98; 2 % of the 1,100,000 received would give
  // only 22,000.
  Property.Sale.Costs.SellersCost = PercentageCost("Fees", 2);
  // A manual sale is entered as Net Net and worked upwards to Gross, while a manual purchase is
  // entered as Gross and worked downwards.
  Property.Sale.NetNet = Money::FromDouble(1100000);
  VDCFPropertyTransactionBuilder& builder = Run();
  ExpectLines(D(2008, 1, 1), D(2010, 7, 1),
              {{"Gross", -1000000, 1186989.7959183673},
               {"Purch. Costs", -54373.522458629, 64540.816326530614},
               {"Net", -945626.477541371, 1122448.9795918367},
               {"Seller's Costs", 0, 22448.979591836687},
               {"Net Net", -945626.477541371, 1100000}});
  // The seller receives the net-net proceeds.
  ASSERT_EQ(builder.TotalRow.Payments.Count(), 2);
  EXPECT_EQ(builder.TotalRow.Payments.GetItem(0).Amount(), -1000000);
  EXPECT_EQ(DateText(builder.TotalRow.Payments.GetItem(1).Date()), "01/07/2010");
  EXPECT_NEAR(builder.TotalRow.Payments.GetItem(1).Amount(), 1100000, 1e-6);
}

// The purchase is never before the start nor after the sale; the sale is strictly inside the
// term or on the exit.
TEST_F(TransactionBuilderTest, ThePurchaseIsClampedToTheStartAndToTheSale) {
  struct Case {
    TDateTime Purchase;
    TDateTime Sale;
    TDateTime ExpectedPurchase;
    TDateTime ExpectedSale;
  };
  // In turn: a purchase before the start moves up to it, and an empty sale date means the exit;
  // dates inside the term stay; a purchase after the exit falls back to it; a purchase after the
  // sale moves to the sale date; a sale on the start itself is not inside the term, so it becomes
  // the exit and the 2009 purchase stands.
  const Case cases[] = {
      {D(2007, 6, 1), kEmptyDate, D(2008, 1, 1), D(2013, 1, 1)},
      {D(2009, 3, 1), D(2011, 3, 1), D(2009, 3, 1), D(2011, 3, 1)},
      {D(2015, 1, 1), kEmptyDate, D(2013, 1, 1), D(2013, 1, 1)},
      {D(2012, 1, 1), D(2010, 1, 1), D(2010, 1, 1), D(2010, 1, 1)},
      {D(2009, 1, 1), D(2008, 1, 1), D(2009, 1, 1), D(2013, 1, 1)},
  };
  Property.Purchase.Gross = Money::FromDouble(500000);
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.Purchase) + " " + DateText(c.Sale));
    dcf_.Clear();
    Property.Purchase.Date = c.Purchase;
    Property.Sale.Date = c.Sale;
    VDCFPropertyTransactionBuilder builder(Property, Options, dcf_);
    // Only the purchase is calculated, so the sale date has to be settled without CalcSale.
    builder.CalcPurchase();
    builder.AddRows();
    const VPaymentList& total = builder.TotalRow.Payments;
    ASSERT_EQ(total.Count(), 2);
    EXPECT_EQ(DateText(total.GetItem(0).Date()), DateText(c.ExpectedPurchase));
    EXPECT_EQ(total.GetItem(0).Amount(), -500000);
    EXPECT_EQ(DateText(total.GetItem(1).Date()), DateText(c.ExpectedSale));
  }
}

// The expected figures come from running the exit valuation separately at the same date, so this
// checks that the builder passes on the right date and results, not the valuation itself.
TEST_F(TransactionBuilderTest, AnAutomaticSaleIsTheExitValuationAtTheClampedSaleDate) {
  Property.Sale.Method = TManualAuto::Auto;
  for (TDateTime saleDate : {D(2011, 1, 1), D(2020, 1, 1)}) {
    SCOPED_TRACE(DateText(saleDate));
    dcf_.Clear();
    Property.Sale.Date = saleDate;
    // Only the upper limit is needed here, as both dates fall after the start: 2011 stays and 2020
    // becomes 1/1/2013.
    const TDateTime clamped = saleDate < dcf_.Settings.ExitDate ? saleDate : dcf_.Settings.ExitDate;
    VValuation expected;
    VPropertyExitValuationBuilder(dcf_, Property).Calculate(expected, Options, clamped);
    // Without this, a valuation of zero would match an empty sale and the test would prove
    // nothing.
    ASSERT_GT(expected.Gross, 0);
    VDCFPropertyTransactionBuilder builder(Property, Options, dcf_);
    builder.CalcSale();
    builder.AddRows();
    // Row 0 is the Gross line; item 1 is its sale payment, as item 0 is kept for the purchase even
    // when that is not calculated.
    const auto& gross = dynamic_cast<const VRow&>(dcf_.Rows.GetItem(0));
    EXPECT_EQ(DateText(gross.Payments.GetItem(1).Date()), DateText(clamped));
    EXPECT_DOUBLE_EQ(gross.Payments.GetItem(1).Amount(), expected.Gross);
    EXPECT_DOUBLE_EQ(builder.TotalRow.Payments.GetItem(1).Amount(), expected.NetNet);
  }
}

}  // namespace
}  // namespace brantor
