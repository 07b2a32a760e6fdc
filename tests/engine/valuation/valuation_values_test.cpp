#include <gtest/gtest.h>

#include "core/model/costs/cost.h"
#include "core/model/settings/valuation_settings.h"
#include "core/runtime/date_time.h"
#include "engine/valuation/purchase_costs.h"
#include "engine/valuation/valuation.h"

namespace brantor {
namespace {

const TDateTime kDate = EncodeDate(2007, 1, 1);

// Gross, net and net-net values checked both ways. Expected figures are worked out by hand with
// python3: stamp duty 4 % and an agent's fee of 1 % plus 17.5 % VAT make the purchaser's costs
// 5.175 % of the value net of them; the capital cost is -100,000 / 1.1^2 = -82,644.63.
class ValuationValuesTest : public ::testing::Test {
 protected:
  void SetCosts(bool vatElected, double sellersPercent = 2) {
    VTransactionCost costs;
    testing::SetPercentCosts(costs, {{"Stamp Duty", 4}, {"Agent's fee", 1}}, sellersPercent);
    valuation_.SetPurchaseCosts(costs, vatElected, 17.5);
  }

  // A refurbishment of 100,000 due two years after the valuation date, discounted at 10 %.
  void AddCapitalCost() {
    const VCost refurbishment;
    VCapitalCost& cost = valuation_.CapitalCosts.AddCost(refurbishment);
    cost.Calculate(kDate, kDate + 730, -100000, 10);
    valuation_.CapitalCosts.Total = cost.PresentValue;
  }

  VValuation valuation_;
  VValuationSettings settings_;
};

TEST_F(ValuationValuesTest, GrossToNetAndBackBeforeAndAfterCapitalCosts) {
  const struct {
    const char* name;
    TPurchCostsPosition position;
    bool vatElected;
    double net, purchasersCosts, netNet, say;
  } cases[] = {
      {"before", TPurchCostsPosition::Before, false, 917355.3719, 51750, 899008.2645, 899010},
      // The purchaser's costs are on the value net of the capital costs: (G + cc) / 1.05175.
      {"after", TPurchCostsPosition::After, false, 921421.7941, 47683.5778, 902993.3582, 902990},
      // Elected VAT is recovered: the costs are 5 % whatever the line.
      {"VAT elected", TPurchCostsPosition::Before, true, 919022.0386, 50083.3333, 900641.5978,
       900640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    valuation_.CapitalCosts.Clear();
    AddCapitalCost();
    SetCosts(c.vatElected);
    settings_.PurchCostsPosition = c.position;

    valuation_.SetGross(settings_, 1051750);
    EXPECT_EQ(valuation_.Gross, 1051750);
    EXPECT_NEAR(valuation_.Net, c.net, 1e-4);
    EXPECT_NEAR(valuation_.PurchaseCosts.PurchasersCosts.Total, c.purchasersCosts, 1e-4);
    EXPECT_NEAR(valuation_.PurchaseCosts.SellersCost.Calculated, c.net * 0.02, 1e-4);
    EXPECT_NEAR(valuation_.NetNet, c.netNet, 1e-4);
    EXPECT_EQ(valuation_.NetSay, c.say);

    // Set from either side, a value gives the same figures.
    valuation_.SetNet(settings_, c.net);
    EXPECT_NEAR(valuation_.Gross, 1051750, 1e-3);
    EXPECT_NEAR(valuation_.NetNet, c.netNet, 1e-3);
    EXPECT_EQ(valuation_.NetSay, c.say);

    valuation_.SetNetNet(settings_, c.netNet);
    EXPECT_NEAR(valuation_.Net, c.net, 1e-3);
    EXPECT_NEAR(valuation_.Gross, 1051750, 1e-3);
    EXPECT_NEAR(valuation_.PurchaseCosts.PurchasersCosts.Total, c.purchasersCosts, 1e-3);
    EXPECT_EQ(valuation_.NetSay, c.say);
  }
}

TEST_F(ValuationValuesTest, PurchasersCostsWithoutCapitalCosts) {
  VTransactionCost costs;
  testing::SetPercentCosts(costs, {{"Costs", 5.75}});
  valuation_.SetPurchaseCosts(costs, false, 0);
  for (const TPurchCostsPosition position :
       {TPurchCostsPosition::Before, TPurchCostsPosition::After}) {
    settings_.PurchCostsPosition = position;
    valuation_.SetGross(settings_, 100000);
    EXPECT_NEAR(valuation_.Net, 94562.6478, 1e-4);
    EXPECT_EQ(valuation_.NetNet, valuation_.Net);  // no seller's cost
    EXPECT_EQ(valuation_.NetSay, 94560);
    valuation_.SetNet(settings_, valuation_.Net);
    EXPECT_NEAR(valuation_.Gross, 100000, 1e-9);
  }
}

TEST_F(ValuationValuesTest, VATIsChargedOnEveryCostButStampDutyUnlessElected) {
  SetCosts(false);
  EXPECT_DOUBLE_EQ(valuation_.VATRate, 0.175);
  EXPECT_DOUBLE_EQ(valuation_.GetVATRate(), 0.175);
  valuation_.NetToGross(1000000);
  const VValueCosts& costs = valuation_.PurchaseCosts.PurchasersCosts;
  EXPECT_DOUBLE_EQ(costs.GetCost(0).Calculated, 40000);
  EXPECT_DOUBLE_EQ(costs.GetCost(1).Calculated, 11750);

  SetCosts(true);
  EXPECT_EQ(valuation_.GetVATRate(), 0);
  EXPECT_DOUBLE_EQ(valuation_.VATRate, 0.175);
  valuation_.NetToGross(1000000);
  EXPECT_DOUBLE_EQ(costs.GetCost(0).Calculated, 40000);
  EXPECT_DOUBLE_EQ(costs.GetCost(1).Calculated, 10000);
}

TEST_F(ValuationValuesTest, ASellersFixedCostIsAddedBackFromNetNet) {
  VTransactionCost costs;
  costs.SellersCost.Type = TAmountType::Amount;
  costs.SellersCost.Amount = 5000;
  valuation_.SetPurchaseCosts(costs, false, 0);
  valuation_.SetNetNet(settings_, 995000);
  EXPECT_EQ(valuation_.Net, 1000000);
  EXPECT_EQ(valuation_.Gross, 1000000);
  valuation_.SetGross(settings_, 2000000);
  EXPECT_EQ(valuation_.NetNet, 1995000);
}

TEST_F(ValuationValuesTest, TheSayValueFollowsTheRoundingRulesUnlessTyped) {
  // The default rules round to hundreds from 1,000,000, halves upwards.
  valuation_.SetGross(settings_, 1051750);
  EXPECT_EQ(valuation_.NetSay, 1051800);
  EXPECT_EQ(valuation_.GetSayValue(), 1051800);

  valuation_.Locked = true;
  valuation_.NetSay = 1000000;
  SetCosts(false);
  AddCapitalCost();
  valuation_.SetGross(settings_, 1051750);
  EXPECT_EQ(valuation_.NetSay, 1000000);
  valuation_.SetNet(settings_, 900000);
  EXPECT_EQ(valuation_.NetSay, 1000000);
  valuation_.SetNetNet(settings_, 880000);
  EXPECT_EQ(valuation_.NetSay, 1000000);
  EXPECT_EQ(valuation_.GetSayValue(), 880000);
}

}  // namespace
}  // namespace brantor
