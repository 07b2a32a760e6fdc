/*
 * Drives the Apply method of the rules base class through a stub whose answers each test sets, and
 * checks what it writes into an income flow. Apply stamps the flow with the date and settings and
 * gives the layers their YP and PV rates. Depending on the method it may also cut the flow to one
 * layer, ask for a term limit or split overage into a flow of its own. The rules see settings
 * changed after they were built, so a test can alter settings_ between two calls.
 */
#include "engine/rules/rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/options/options.h"
#include "engine/income/income_flow.h"

namespace brantor {
namespace {

TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// Answers what a test sets, and records whether the term limit was asked for.
class FixedRules : public VRules {
 public:
  using VRules::VRules;

  bool HasOverage() const override { return overage; }
  TCapMethod GetCapMethod() const override { return method; }
  VRatePair GetRates() const override { return rates; }
  TDateTime GetOverageEndDate() const override { return overageEnd; }
  double GetERV() const override { return erv; }
  double GetExcessRate() const override { return excessRate; }
  // Writes the end date into the flow itself. The returned answer is separate: it tells Apply
  // whether to take over the sinking fund and tax.
  bool SetTermLimit(VIncomeFlow& flow) const override {
    ++termLimitCalls;
    if (leasehold) flow.EndDate = D(24, 3, 2030);
    return leasehold;
  }

  bool overage = false;
  TCapMethod method = TCapMethod::TermReversion;
  VRatePair rates{8, 6};
  TDateTime overageEnd = D(25, 3, 2013);
  // Below every rent in the fixture's flow, so with overage on each of its layers has an excess.
  double erv = 100000;
  double excessRate = 12;
  bool leasehold = false;
  // Mutable because SetTermLimit is const and still has to count its calls.
  mutable int termLimitCalls = 0;
};

class VRulesTest : public ::testing::Test {
 protected:
  VRulesTest() {
    for (const auto& [date, rent] :
         {std::pair{D(1, 1, 2008), 120000.0}, std::pair{D(25, 3, 2010), 120000.0},
          std::pair{D(25, 3, 2013), 150000.0}}) {
      VIncome& layer = flow_.AddLayer();
      layer.Date = date;
      layer.Rent = rent;
    }
    // The letting date falls on the second layer and the review on the third, so the layer that
    // first takes the second rate shows which event began the reversion.
    flow_.ReviewDate = D(25, 3, 2013);
    flow_.LettingDate = D(25, 3, 2010);
  }

  // The pointer to member lets one loop collect either YPRate or PVRate, in layer order.
  std::vector<double> Rates(double VIncome::*rate) const {
    std::vector<double> rates;
    for (int i = 0; i < flow_.GetCount(); ++i) rates.push_back(flow_.GetItem(i).*rate);
    return rates;
  }

  VValuationSettings settings_;
  VIncomeFlow flow_{""};
};

TEST_F(VRulesTest, ApplyStampsTheFlowWithTheSettings) {
  settings_.YPMethod = TYPMethod::QuarterlyInAdvance;
  settings_.UseNominalRate = true;
  settings_.Correction = true;
  FixedRules rules(settings_);
  rules.method = TCapMethod::Hardcore;
  // This date matches no layer, so the flow's date can only have come from the argument.
  rules.Apply(flow_, false, D(10, 6, 2008));
  EXPECT_EQ(flow_.Date, D(10, 6, 2008));
  EXPECT_EQ(flow_.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_TRUE(flow_.UseNominalRate);
  EXPECT_TRUE(flow_.Correction);
  EXPECT_EQ(flow_.Method, TCapMethod::Hardcore);
}

// The expected rates hold one entry for each of the fixture's three layers.
struct RateCase {
  TCapMethod method;
  THardcoreMethod hardcore;
  TReversionEvent reversion;
  std::vector<double> yp;
  std::vector<double> pv;
};

TEST_F(VRulesTest, RatesFollowTheMethodAndTheReversionEvent) {
  using enum TCapMethod;
  // Rate1 is 8 and Rate2 is 6. The shortcut DCF crosses them: the first layer takes 6 as YP and 8
  // as PV, the later ones the reverse, changing at the second layer although the event is the
  // review. In the other rows YP and PV agree. A single hardcore rate keeps 8 throughout, while
  // the rest turn to 6 at the reversion, such as the third layer for a review.
  const RateCase cases[] = {
      {ShortcutDCF, THardcoreMethod::LayerRate, TReversionEvent::Review, {6, 8, 8}, {8, 6, 6}},
      {Hardcore, THardcoreMethod::SingleRate, TReversionEvent::Review, {8, 8, 8}, {8, 8, 8}},
      {Hardcore, THardcoreMethod::LayerRate, TReversionEvent::Review, {8, 8, 6}, {8, 8, 6}},
      {TermReversion, THardcoreMethod::SingleRate, TReversionEvent::Next, {8, 6, 6}, {8, 6, 6}},
      {TermReversion, THardcoreMethod::SingleRate, TReversionEvent::Review, {8, 8, 6}, {8, 8, 6}},
      {TermReversion, THardcoreMethod::SingleRate, TReversionEvent::Relet, {8, 6, 6}, {8, 6, 6}},
  };
  for (const RateCase& c : cases) {
    settings_.HardcoreMethod = c.hardcore;
    settings_.ReversionEvent = c.reversion;
    FixedRules rules(settings_);
    rules.method = c.method;
    // One flow serves all the cases, so Apply must overwrite the rates left by the case before.
    rules.Apply(flow_, false, D(1, 1, 2008));
    const std::string label = std::string(EnumToText(c.method)) + " " +
                              std::string(EnumToText(c.hardcore)) + " " +
                              std::string(EnumToText(c.reversion));
    EXPECT_EQ(Rates(&VIncome::YPRate), c.yp) << label;
    EXPECT_EQ(Rates(&VIncome::PVRate), c.pv) << label;
  }
}

TEST_F(VRulesTest, InitialYieldKeepsOnlyTheFirstLayerUnlessASingleYieldConvertsIt) {
  FixedRules rules(settings_);
  rules.method = TCapMethod::InitialYield;
  // Overage and leasehold are both on, so the missing excess flow and the count of 0 show that
  // this method skips both steps.
  rules.overage = true;
  rules.leasehold = true;
  settings_.SinkingFund = 3;
  rules.Apply(flow_, false, D(1, 1, 2008));
  EXPECT_EQ(flow_.GetCount(), 1);
  EXPECT_EQ(flow_.Method, TCapMethod::InitialYield);
  EXPECT_EQ(flow_.ExcessFlow, nullptr);
  EXPECT_EQ(rules.termLimitCalls, 0);

  VIncomeFlow converted("");
  converted.AddLayer().Rent = 100;
  converted.AddLayer().Rent = 200;
  ASSERT_TRUE(VOptions::Instance().CalcSettings.ConvertInitialYield);
  // With the second argument true and the option on, the flow is converted: both layers stay and
  // the term limit is asked for, the first call of the count.
  rules.Apply(converted, true, D(1, 1, 2008));
  EXPECT_EQ(converted.GetCount(), 2);
  EXPECT_EQ(converted.Method, TCapMethod::TermReversion);
  EXPECT_EQ(rules.termLimitCalls, 1);
  EXPECT_EQ(converted.EndDate, D(24, 3, 2030));
  EXPECT_EQ(converted.SinkingFund, 0);  // the term limit's answer is not used here
  EXPECT_EQ(converted.ExcessFlow, nullptr);

  // The options are one shared instance, so the switch goes back on right after the call; left
  // off, it would change tests run later in the same process.
  VOptions::Instance().CalcSettings.ConvertInitialYield = false;
  VIncomeFlow unconverted("");
  unconverted.AddLayer();
  unconverted.AddLayer();
  rules.Apply(unconverted, true, D(1, 1, 2008));
  VOptions::Instance().CalcSettings.ConvertInitialYield = true;
  EXPECT_EQ(unconverted.GetCount(), 1);
}

TEST_F(VRulesTest, LeaseholdFlowsTakeTheSinkingFundAndTax) {
  settings_.SinkingFund = 3;
  settings_.TaxRate = 40;
  FixedRules rules(settings_);
  // The settings' 3 and 40 are ignored while the term limit answers false, and copied once it
  // answers true.
  rules.Apply(flow_, false, D(1, 1, 2008));
  EXPECT_EQ(flow_.SinkingFund, 0);
  EXPECT_EQ(flow_.TaxRate, 0);

  rules.leasehold = true;
  rules.Apply(flow_, false, D(1, 1, 2008));
  EXPECT_EQ(flow_.SinkingFund, 3);
  EXPECT_EQ(flow_.TaxRate, 40);
}

TEST_F(VRulesTest, OverageIsValuedApartAtTheExcessRate) {
  settings_.YPMethod = TYPMethod::MonthlyInAdvance;
  settings_.UseNominalRate = true;
  settings_.SinkingFund = 3;
  settings_.TaxRate = 40;
  settings_.Correction = true;
  FixedRules rules(settings_);
  rules.overage = true;
  rules.Apply(flow_, false, D(1, 1, 2008));

  const VIncomeFlow* excess = flow_.ExcessFlow.get();
  ASSERT_NE(excess, nullptr);
  // The excess stops the day before the overage end date, 25/3/2013.
  EXPECT_EQ(excess->EndDate, D(24, 3, 2013));
  ASSERT_EQ(excess->GetCount(), 3);
  // Only the rent above the ERV is kept: 150,000 - 100,000 = 50,000.
  EXPECT_EQ(excess->GetItem(2).Rent, 50000);
  EXPECT_EQ(excess->GetItem(0).YPRate, 12);
  EXPECT_EQ(excess->GetItem(2).PVRate, 12);
  EXPECT_EQ(excess->YPMethod, TYPMethod::MonthlyInAdvance);
  EXPECT_TRUE(excess->UseNominalRate);
  EXPECT_EQ(excess->SinkingFund, 0);
  EXPECT_EQ(excess->TaxRate, 0);
  EXPECT_FALSE(excess->Correction);

  // Now the excess takes the sinking fund, tax and correction as well, although leasehold is still
  // false. A rent of 130,000 exceeds the ERV by 30,000, which is enough to create the excess flow.
  settings_.DualRateOnExcess = true;
  VIncomeFlow dual("");
  dual.AddLayer().Rent = 130000;
  rules.Apply(dual, false, D(1, 1, 2008));
  ASSERT_NE(dual.ExcessFlow, nullptr);
  EXPECT_EQ(dual.ExcessFlow->SinkingFund, 3);
  EXPECT_EQ(dual.ExcessFlow->TaxRate, 40);
  EXPECT_TRUE(dual.ExcessFlow->Correction);
}

}  // namespace
}  // namespace brantor
