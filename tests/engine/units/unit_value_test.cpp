#include "engine/units/unit_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/income/income_flow.h"
#include "flow_lines.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using testing::FlowLines;
using Lines = std::vector<std::string>;

// The let unit valued on 1/1/2007. Its flow: 100,000 until the review of 1/1/2010, then 120,000
// (the relet of 2015 at the same rent and rate merges into the review layer).
class UnitValueTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  const TDateTime date_ = Day(1, 1, 2007);
  VCapProfile& rates_ = Unit.LocalCapProfile;
  VValuationSettings& settings_ = Portfolio.ValuationSettings;
};

struct MethodCase {
  std::string what;
  TCapMethod method;
  double rate1, rate2;
  double value;  // worked independently from the capitalisation formulae
  Lines lines;
};

void PrintTo(const MethodCase& c, std::ostream* os) {
  *os << c.what;
}

class UnitValueMethodTest : public UnitValueTest,
                            public ::testing::WithParamInterface<MethodCase> {};

TEST_P(UnitValueMethodTest, CapitalisesTheUnitsLayersUnderItsMethod) {
  const MethodCase& c = GetParam();
  settings_.HardcoreMethod = THardcoreMethod::LayerRate;
  rates_.Method = c.method;
  rates_.Rate1.Value = c.rate1;
  rates_.Rate2.Value = c.rate2;
  VIncomeFlow flow(Property.CurrencyCode);
  EXPECT_NEAR(CalcUnitValue(Unit, flow, Options, date_), c.value, 0.005);
  EXPECT_EQ(FlowLines(flow), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, UnitValueMethodTest,
    ::testing::Values(
        // 100,000 x YP 3 y @ 6 % + 120,000 / 0.07 x 1.07^-3
        MethodCase{
            "term and reversion",
            TCapMethod::TermReversion,
            6,
            7,
            1666668.98,
            {"Current Rent 01/01/2007", "  Capitalised Rent: £100,000", "  YP for 3 y @ 6%: 2.6730",
             "Review 01/01/2010", "  Capitalised Rent: £120,000", "  YP perp @ 7%: 14.2857",
             "  PV for 3 y @ 7%: 0.8163"}},
        // 100,000 / 0.06 + 20,000 / 0.07 x 1.07^-3: the layers slice the income
        MethodCase{
            "hardcore by layer rate",
            TCapMethod::Hardcore,
            6,
            7,
            1899894.63,
            {"Current Rent 01/01/2007", "  Capitalised Rent: £100,000", "  YP perp @ 6%: 16.6667",
             "Review 01/01/2010", "  Capitalised Rent: £20,000", "  YP perp @ 7%: 14.2857",
             "  PV for 3 y @ 7%: 0.8163", "Relet 01/01/2015", "  Capitalised Rent: £0",
             "  YP perp @ 7%: 14.2857", "  PV for 8 y @ 7%: 0.5820"}},
        // The review grows at the implied 4.385815 % to 136,507.58; YP at the initial yield after
        // the first layer, deferment at the equated yield:
        // 100,000 x YP 3 y @ 9 % + 136,507.58 x YP 5 y @ 5 % x 1.09^-3 + 120,000 / 0.05 x 1.09^-8
        MethodCase{
            "shortcut DCF",
            TCapMethod::ShortcutDCF,
            5,
            9,
            1913973.92,
            {"Current Rent 01/01/2007", "  Capitalised Rent: £100,000", "  YP for 3 y @ 9%: 2.5313",
             "Review 01/01/2010", "  Capitalised Rent: £136,508", "  YP for 5 y @ 5%: 4.3295",
             "  PV for 3 y @ 9%: 0.7722", "Relet 01/01/2015", "  Capitalised Rent: £120,000",
             "  YP perp @ 5%: 20.0000", "  PV for 8 y @ 9%: 0.5019"}},
        // Only the rent passing, in perpetuity at the initial yield: 100,000 / 0.06
        MethodCase{"initial yield",
                   TCapMethod::InitialYield,
                   6,
                   7,
                   1666666.67,
                   {"Current Rent 01/01/2007", "  Capitalised Rent: £100,000",
                    "  YP perp @ 6%: 16.6667"}}));

TEST_F(UnitValueTest, SwitchingAtTheReletKeepsTheTermRateUntilIt) {
  settings_.ReversionEvent = TReversionEvent::Relet;
  VIncomeFlow flow(Property.CurrencyCode);
  // 100,000 x YP 3 y @ 6 % + 120,000 x YP 5 y @ 6 % x 1.06^-3 + 120,000 / 0.07 x 1.07^-8
  EXPECT_NEAR(CalcUnitValue(Unit, flow, Options, date_), 1689444.91, 0.005);
  EXPECT_EQ(
      FlowLines(flow),
      (Lines{"Current Rent 01/01/2007", "  Capitalised Rent: £100,000", "  YP for 3 y @ 6%: 2.6730",
             "Review 01/01/2010", "  Capitalised Rent: £120,000", "  YP for 5 y @ 6%: 4.2124",
             "  PV for 3 y @ 6%: 0.8396", "Relet 01/01/2015", "  Capitalised Rent: £120,000",
             "  YP perp @ 7%: 14.2857", "  PV for 8 y @ 7%: 0.5820"}));
}

TEST_F(UnitValueTest, TheValueOfTheShareHeldAndAtTheSingleYield) {
  EXPECT_NEAR(GetUnitValue(Unit, Options, date_), 1666668.98, 0.005);
  Property.EquityShare = 50;
  EXPECT_NEAR(GetUnitValue(Unit, Options, date_), 833334.49, 0.005);

  Property.EquityShare = 100;
  Property.UseSingleYield = true;
  Property.SingleYield.Value = 7;
  // 100,000 x YP 3 y @ 7 % + 120,000 / 0.07 x 1.07^-3
  EXPECT_NEAR(GetUnitValue(Unit, Options, date_), 1661799.39, 0.005);
}

TEST_F(UnitValueTest, TheSingleYieldAlsoValuesTheOverRentSplitOff) {
  Unit.Overage.Enabled = true;
  Unit.CurrentRent = Money::FromDouble(150000);
  rates_.ExcessRate.Value = 12;
  Property.UseSingleYield = true;
  Property.SingleYield.Value = 8;
  VIncomeFlow flow(Property.CurrencyCode);
  // 150,000 passes until the review, when the ERV of 120,000 is below the rent: the 30,000 over
  // it is valued to the end of the lease. At 8 % throughout:
  // 120,000 / 0.08 + 30,000 x YP 8 y @ 8 %.
  EXPECT_NEAR(CalcUnitValue(Unit, flow, Options, date_), 1672399.17, 0.005);
  ASSERT_NE(flow.ExcessFlow, nullptr);
  EXPECT_EQ(flow.ExcessFlow->GetItem(0).YPRate, 8);
}

TEST_F(UnitValueTest, OverRentIsSplitOffAndValuedToTheLeaseEndAtTheExcessRate) {
  Unit.Overage.Enabled = true;
  Unit.CurrentRent = Money::FromDouble(150000);
  rates_.ExcessRate.Value = 12;
  VIncomeFlow flow(Property.CurrencyCode);
  // 120,000 x YP 3 y @ 6 % + 120,000 / 0.07 x 1.07^-3, and the 30,000 above the ERV until the
  // lease ends: 30,000 x YP 8 y @ 12 %.
  EXPECT_NEAR(CalcUnitValue(Unit, flow, Options, date_), 1869158.42, 0.005);
  EXPECT_EQ(FlowLines(flow),
            (Lines{"Current Rent 01/01/2007", "  Less Excess: -£30,000", "  Net Rent: £120,000",
                   "  Capitalised Rent: £120,000", "  YP for 3 y @ 6%: 2.6730", "Review 01/01/2010",
                   "  Capitalised Rent: £120,000", "  YP perp @ 7%: 14.2857",
                   "  PV for 3 y @ 7%: 0.8163"}));
  ASSERT_NE(flow.ExcessFlow, nullptr);
  EXPECT_EQ(FlowLines(*flow.ExcessFlow), (Lines{"Excess 01/01/2007", "  Capitalised Rent: £30,000",
                                                "  YP for 8 y @ 12%: 4.9676"}));
}

TEST_F(UnitValueTest, ShortcutDCFWritesTheImpliedGrowthIntoTheProfileAndGrowsTheERV) {
  rates_.Method = TCapMethod::ShortcutDCF;
  rates_.Rate1.Value = 5;
  rates_.Rate2.Value = 9;
  VIncomeFlow flow(Property.CurrencyCode);
  CalcUnitValue(Unit, flow, Options, date_);
  // ((A - (1 - B) / e) / (A B))^(1/5) - 1 with A = 1/0.05, B = 1.09^-5.
  EXPECT_NEAR(rates_.ExcessRate.Value, 4.38582, 5e-6);
  // 120,000 x 1.0438582^(3 + 1/365): the years to the day after the review.
  EXPECT_NEAR(flow.GetItem(1).Rent, 136507.58, 0.005);
  EXPECT_EQ(flow.GetItem(2).Rent, 120000);  // a relet at the full ERV is not grown
}

TEST_F(UnitValueTest, ImpliedGrowthGrowsTheValuedRentsButNotTheUnitsOwnProfile) {
  rates_.Method = TCapMethod::ShortcutDCF;
  rates_.Rate1.Value = 5;
  rates_.Rate2.Value = 9;
  for (int i = 0; i < 2; ++i) {
    VIncomeFlow flow(Property.CurrencyCode);
    CalcUnitValue(Unit, flow, Options, date_);
    // Grown from 120,000 as above, the second time as the first.
    EXPECT_NEAR(flow.GetItem(1).Rent, 136507.58, 0.005) << i;
    const int review = Unit.RentalProfile.IndexOfEvent(TRentEvent::Review);
    ASSERT_GE(review, 0);
    EXPECT_EQ(Unit.RentalProfile.GetRow(review).Amount, 120000) << i;
  }
}

TEST_F(UnitValueTest, NoGrowthIsImpliedOnceTheReviewIsNotAfterTheDate) {
  rates_.Method = TCapMethod::ShortcutDCF;
  rates_.Rate1.Value = 5;
  rates_.Rate2.Value = 9;
  rates_.ExcessRate.Value = 3;
  Unit.NextReviewDate = date_;
  VIncomeFlow flow(Property.CurrencyCode);
  CalcUnitValue(Unit, flow, Options, date_);
  EXPECT_EQ(rates_.ExcessRate.Value, 3);
  EXPECT_EQ(flow.GetItem(1).Rent, 120000);
}

// A unit let at 10,000 until 31/12/2019 under a head lease expiring then, valued on 1/1/2010 at
// 8 % with a 3 % sinking fund taxed at 40 %.
TEST_F(UnitValueTest, ALeaseholdUnitIsValuedDualRateToTheHeadLeasesExpiry) {
  VTenure& leasehold = AddLeasehold("Leasehold");
  leasehold.HeadLease->Lease.ExpiryDate = Day(31, 12, 2019);
  leasehold.HeadLease->HeadRentValuation = THeadRentValuation::CapitalValue;
  Unit.TenureRef.SetObject(leasehold);
  Unit.Lease.ExpiryDate = Day(31, 12, 2019);
  Unit.Lease.ReviewFrequency = 0;
  Unit.NextReviewDate = kEmptyDate;
  Unit.CurrentRent = Money::FromDouble(10000);
  Unit.ERV.Value = 10000;
  rates_.Rate1.Value = 8;
  rates_.Rate2.Value = 8;
  settings_.SinkingFund = 3;
  settings_.TaxRate = 40;
  VIncomeFlow flow(Property.CurrencyCode);
  // 10,000 / (0.08 + 0.03 / (1.03^10 - 1) / (1 - 0.4))
  EXPECT_NEAR(CalcUnitValue(Unit, flow, Options, Day(1, 1, 2010)), 44368.69, 0.005);
  EXPECT_EQ(flow.EndDate, Day(31, 12, 2019));
  EXPECT_EQ(FlowLines(flow), (Lines{"Current Rent 01/01/2010", "  Capitalised Rent: £10,000",
                                    "  YP for 10 y @ 8%: 4.4369"}));
}

TEST_F(UnitValueTest, AUnitOutsideAPropertyCannotBeValued) {
  VUnit loose;
  VIncomeFlow flow("GBP");
  EXPECT_THROW(CalcUnitValue(loose, flow, Options, date_), EVError);
}

}  // namespace
}  // namespace brantor
