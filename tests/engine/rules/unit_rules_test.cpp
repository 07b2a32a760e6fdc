/*
 * Questions the rules built for a let unit, and those built for its exit, about overage, method,
 * rates and term limit. These rules read the model when asked rather than when built, so tests
 * change the unit or the property under an existing rules object and expect new answers.
 */
#include "engine/rules/unit_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/income/income_flow.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

class UnitRulesTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  VIncomeFlow flow_{"GBP"};
};

struct OverageCase {
  bool enabled;
  TCapMethod method;
  bool overage;
};

TEST_F(UnitRulesTest, OverRentIsSplitOffWhereEnabledExceptUnderTheShortcutDCF) {
  // Either a disabled overage or the shortcut DCF is enough to rule out the split.
  const OverageCase cases[] = {{true, TCapMethod::TermReversion, true},
                               {true, TCapMethod::Hardcore, true},
                               {true, TCapMethod::ShortcutDCF, false},
                               {false, TCapMethod::TermReversion, false}};
  for (const OverageCase& c : cases) {
    Unit.Overage.Enabled = c.enabled;
    Unit.LocalCapProfile.Method = c.method;
    EXPECT_EQ(CreateUnitRules(Unit)->HasOverage(), c.overage)
        << c.enabled << " " << EnumToText(c.method);
    // Exit rules answer no in all four cases, even where the unit's own rules answer yes.
    EXPECT_FALSE(CreateUnitExitRules(Unit)->HasOverage());
  }
}

TEST_F(UnitRulesTest, RatesComeFromTheAssumptionsTheUnitIsValuedUnder) {
  Unit.Overage.EndDate = Day(1, 1, 2012);
  Unit.LocalCapProfile.ExcessRate.Value = 11;
  const std::unique_ptr<VRules> rules = CreateUnitRules(Unit);
  EXPECT_EQ(rules->GetCapMethod(), TCapMethod::TermReversion);
  // The rates 6 and 7 and the ERV of 120,000 come from the let unit model, not from this test.
  EXPECT_EQ(rules->GetRates().Rate1, 6);
  EXPECT_EQ(rules->GetRates().Rate2, 7);
  EXPECT_EQ(rules->GetExcessRate(), 11);
  EXPECT_EQ(rules->GetERV(), 120000);
  EXPECT_EQ(rules->GetOverageEndDate(), Day(1, 1, 2012));

  // Once Apply is set, the property's global figures replace the unit's own, so the excess rate
  // moves from 11 to 12.
  VGlobalRateAssumptions& global = Property.GlobalAssumptions.Rates;
  global.Apply = true;
  global.Method = TCapMethod::Hardcore;
  global.Rate1 = 8;
  global.Rate2 = 9;
  global.ExcessRate = 12;
  EXPECT_EQ(rules->GetCapMethod(), TCapMethod::Hardcore);
  EXPECT_EQ(rules->GetRates().Rate2, 9);
  EXPECT_EQ(rules->GetExcessRate(), 12);
}

TEST_F(UnitRulesTest, ExitRulesTakeTheExitRatesButKeepTheExcessRate) {
  VCapProfile& rates = Unit.LocalCapProfile;
  rates.ExcessRate.Value = 11;
  std::unique_ptr<VRules> rules = CreateUnitExitRules(Unit);
  // Without exit rates of its own the profile's rates serve.
  EXPECT_EQ(rules->GetRates().Rate1, 6);
  EXPECT_EQ(rules->GetRates().Rate2, 7);
  // Set after the rules were built, and still picked up below.
  rates.ExitMethod = TCapMethod::Hardcore;
  rates.ExitRate1.Value = 7.5;
  rates.ExitRate2.Value = 8.5;
  EXPECT_EQ(rules->GetCapMethod(), TCapMethod::Hardcore);
  EXPECT_EQ(rules->GetRates().Rate1, 7.5);
  EXPECT_EQ(rules->GetRates().Rate2, 8.5);
  EXPECT_EQ(rules->GetExcessRate(), 11);
}

TEST_F(UnitRulesTest, OnlyAUnitUnderAHeadLeaseHasItsTermLimited) {
  Portfolio.ValuationSettings.SinkingFund = 3;
  Portfolio.ValuationSettings.TaxRate = 40;
  flow_.AddLayer().Date = Day(1, 1, 2007);
  // Lies far beyond the leasehold's end, so an untouched date can be told from a limited one.
  flow_.EndDate = Day(1, 1, 2090);
  EXPECT_FALSE(CreateUnitRules(Unit)->SetTermLimit(flow_));  // let under no tenure

  std::unique_ptr<VTenure> freehold = Property.Tenures.NewTenure();
  // The reference is set before release, which leaves the unique_ptr empty.
  Unit.TenureRef.SetObject(*freehold);
  Property.Tenures.Add(freehold.release());
  EXPECT_FALSE(CreateUnitRules(Unit)->SetTermLimit(flow_));
  EXPECT_EQ(flow_.EndDate, Day(1, 1, 2090));

  Unit.TenureRef.SetObject(AddLeasehold("Leasehold"));
  // Goes through Apply because that, not SetTermLimit, copies the sinking fund and tax once a
  // limit is reported.
  CreateUnitRules(Unit)->Apply(flow_, false, Day(1, 1, 2007));
  EXPECT_EQ(flow_.EndDate, Day(31, 12, 2049));
  EXPECT_EQ(flow_.SinkingFund, 3);
  EXPECT_EQ(flow_.TaxRate, 40);
}

}  // namespace
}  // namespace brantor
