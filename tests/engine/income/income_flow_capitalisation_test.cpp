#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/settings/model_options.h"
#include "engine/income/flow_builder.h"
#include "engine/income/income_flow.h"
#include "engine/income/income_flow_list.h"

namespace brantor {
namespace {

using testing::CapitalisationLines;
using testing::D;
using testing::FlowOf;
using Lines = std::vector<std::string>;

// Every expected figure was worked in python3 from the present value of each payment (or the
// textbook years' purchase and deferment formulae), not read from this code.
const TDateTime kDate = D(1, 1, 2007);

class CapitaliseTest : public ::testing::Test {
 protected:
  double Capitalise(VIncomeFlow& flow, double ratePercent = 0) {
    return flow.Capitalise(options_, kDate, ratePercent);
  }

  VModelOptions options_;
};

TEST_F(CapitaliseTest, OneLayerWithoutEndDateIsAPerpetuity) {
  auto flow = FlowOf({{kDate, 100000, 6.5}});
  EXPECT_NEAR(Capitalise(*flow), 100000 / 0.065, 1e-6);
  const VIncome& layer = flow->GetItem(0);
  EXPECT_EQ(layer.TermYears, 0);
  EXPECT_EQ(layer.DefermentYears, 0);
  EXPECT_EQ(layer.PV, 0);
  EXPECT_NEAR(flow->Value, 100000 / 0.065, 1e-6);
  EXPECT_EQ(CapitalisationLines(layer),
            (Lines{"Capitalised Rent: 100,000", "YP perp @ 6.5%: 15.3846"}));

  // A zero rate is worth nothing rather than failing.
  auto free = FlowOf({{kDate, 100000, 0}});
  EXPECT_EQ(Capitalise(*free), 0);
  EXPECT_EQ(CapitalisationLines(free->GetItem(0)),
            (Lines{"Capitalised Rent: 100,000", "YP perp @ 0%: 0.0000"}));
}

// 100,000 to the review in three years at 6 %, then 120,000 in perpetuity at 7 % deferred three
// years; the re-letting that changes nothing merges into the review.
TEST_F(CapitaliseTest, TermAndReversionValuesTheTermAndTheDeferredReversion) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}, {D(1, 1, 2015), 120000, 7}});
  EXPECT_NEAR(Capitalise(*flow), 1666668.9839019, 1e-6);
  ASSERT_EQ(flow->GetCount(), 2);

  const VIncome& term = flow->GetItem(0);
  EXPECT_EQ(term.TermYears, 3);
  EXPECT_NEAR(term.YP, 2.6730119494616, 1e-12);
  EXPECT_NEAR(term.Value, 267301.19494616, 1e-6);
  EXPECT_EQ(CapitalisationLines(term),
            (Lines{"Capitalised Rent: 100,000", "YP for 3 y @ 6%: 2.6730"}));

  const VIncome& reversion = flow->GetItem(1);
  EXPECT_EQ(reversion.TermYears, 0);
  EXPECT_EQ(reversion.DefermentYears, 3);
  EXPECT_NEAR(reversion.PV, 0.81629787689085, 1e-12);
  EXPECT_NEAR(reversion.Value, 1399367.7889557, 1e-6);
  EXPECT_EQ(
      CapitalisationLines(reversion),
      (Lines{"Capitalised Rent: 120,000", "YP perp @ 7%: 14.2857", "PV for 3 y @ 7%: 0.8163"}));
}

TEST_F(CapitaliseTest, AnOverallRateIsWrittenIntoEveryLayer) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 9}});
  EXPECT_NEAR(Capitalise(*flow, 7), 1661799.3933974, 1e-6);
  for (int i = 0; i < flow->GetCount(); ++i) {
    EXPECT_EQ(flow->GetItem(i).YPRate, 7);
    EXPECT_EQ(flow->GetItem(i).PVRate, 7);
  }
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 100,000", "YP for 3 y @ 7%: 2.6243"}));
}

// The core of 100,000 at 6 % for ever, and the slice of 20,000 added at the review at 7 %.
TEST_F(CapitaliseTest, HardcoreCapitalisesEachSliceInPerpetuity) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}, {D(1, 1, 2015), 120000, 7}});
  flow->Method = TCapMethod::Hardcore;
  EXPECT_NEAR(Capitalise(*flow), 1899894.6314926, 1e-6);
  ASSERT_EQ(flow->GetCount(), 3);  // slices are never merged
  EXPECT_NEAR(flow->GetItem(1).Value, 233227.96482596, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 100,000", "YP perp @ 6%: 16.6667"}));
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 20,000", "YP perp @ 7%: 14.2857", "PV for 3 y @ 7%: 0.8163"}));
  EXPECT_EQ(CapitalisationLines(flow->GetItem(2)),
            (Lines{"Capitalised Rent: 0", "YP perp @ 7%: 14.2857", "PV for 8 y @ 7%: 0.5820"}));
}

// Under hardcore every slice runs to the end of a leasehold interest, ten years from the date.
TEST_F(CapitaliseTest, HardcoreSlicesRunToTheEndDateInclusive) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}});
  flow->Method = TCapMethod::Hardcore;
  flow->EndDate = D(31, 12, 2016);
  EXPECT_NEAR(Capitalise(*flow), 823994.01507179, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 100,000", "YP for 10 y @ 6%: 7.3601"}));
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 20,000", "YP for 7 y @ 7%: 5.3893", "PV for 3 y @ 7%: 0.8163"}));
}

// Term at the equated yield of 9 %, the grown rental value for ever at the initial yield of 5 %,
// deferred at 9 %; the net income was worked out before the method was set.
TEST_F(CapitaliseTest, ShortcutDCFKeepsTheIncomeWorkedOutBeforehand) {
  auto flow = FlowOf({{kDate, 100000}, {D(1, 1, 2010), 136507.58}});
  flow->GetItem(0).Costs.Add({nullptr, 1, 5000});
  flow->CalcNetIncome();
  flow->Method = TCapMethod::ShortcutDCF;
  flow->SetYPRates(TReversionEvent::Next, 9, 5);
  flow->SetPVRates(TReversionEvent::Next, 5, 9);
  EXPECT_NEAR(Capitalise(*flow), 2348650.9568512, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Net Rent: 95,000", "Capitalised Rent: 95,000", "YP for 3 y @ 9%: 2.5313"}));
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 136,508", "YP perp @ 5%: 20.0000", "PV for 3 y @ 9%: 0.7722"}));
}

TEST_F(CapitaliseTest, InitialYieldQuarterlyInAdvance) {
  auto flow = FlowOf({{kDate, 80000, 6}});
  flow->Method = TCapMethod::InitialYield;
  flow->YPMethod = TYPMethod::QuarterlyInAdvance;
  EXPECT_NEAR(Capitalise(*flow), 1382969.1745520, 1e-5);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 80,000", "YP perp @ 6%: 17.2871"}));
}

TEST_F(CapitaliseTest, OnlyTermReversionAndShortcutDCFMergeRepeatedLayers) {
  const struct {
    TCapMethod method;
    int layersLeft;
  } cases[] = {{TCapMethod::TermReversion, 1},
               {TCapMethod::ShortcutDCF, 1},
               {TCapMethod::Hardcore, 3},
               {TCapMethod::InitialYield, 3}};
  for (const auto& c : cases) {
    auto flow = FlowOf({{kDate, 100, 6}, {D(1, 1, 2010), 100, 6}, {D(1, 1, 2015), 100, 6}});
    flow->CalcNetIncome();
    flow->Method = c.method;
    Capitalise(*flow);
    EXPECT_EQ(flow->GetCount(), c.layersLeft) << EnumToText(c.method);
  }
}

TEST_F(CapitaliseTest, LinesAreRebuiltByEveryCapitalisation) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}});
  Capitalise(*flow);
  Capitalise(*flow, 8);
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 120,000", "YP perp @ 8%: 12.5000", "PV for 3 y @ 8%: 0.7938"}));
}

// Rent of 120,000 against a rental value of 100,000: the excess of 20,000 is valued apart at
// 8 % until the overage ends three years on.
TEST_F(CapitaliseTest, TheExcessFlowAddsToTheResultButNotToTheFlowsValue) {
  auto flow = FlowOf({{kDate, 120000, 6}});
  flow->SplitExcess(D(1, 1, 2010), 100000);
  flow->ExcessFlow->SetRates(8);
  EXPECT_NEAR(Capitalise(*flow), 1718208.6064116, 1e-6);
  EXPECT_NEAR(flow->Value, 100000 / 0.06, 1e-6);
  EXPECT_NEAR(flow->ExcessFlow->Value, 51541.939744958, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Net Rent: 100,000", "Capitalised Rent: 100,000", "YP perp @ 6%: 16.6667"}));
  EXPECT_EQ(CapitalisationLines(flow->ExcessFlow->GetItem(0)),
            (Lines{"Capitalised Rent: 20,000", "YP for 3 y @ 8%: 2.5771"}));

  Capitalise(*flow, 7);
  EXPECT_EQ(flow->ExcessFlow->GetItem(0).YPRate, 7);
}

// The current 100,000 at 6 % to a review of 2010 at 108,000 and a relet of 2015 at 120,000, both
// at 7 %, held under an interest ending on the end date: no layer runs past it, and a layer
// starting after it is worth nothing. Each figure is the sum of rent x (1 - 1.r^-term) / r x
// 1.r^-deferment over the layers, the terms cut at the end date inclusive.
TEST_F(CapitaliseTest, NoLayerRunsPastTheEndOfTheInterest) {
  const struct {
    TDateTime endDate;
    double value;
    int layersWorthSomething;
  } cases[] = {
      {D(31, 12, 2006), 0, 0},                // ended before the valuation date
      {D(31, 12, 2009), 267301.19494616, 1},  // ends the day before the review
      {D(1, 1, 2010), 267534.62920046, 2},    // the review runs for its first day only
      {D(31, 12, 2011), 426696.38523153, 2},  // the review cut to 2 years
      {D(30, 6, 2015), 661963.30006352, 3},   // the review runs its 5 years, the relet 6 months
  };
  for (const auto& c : cases) {
    auto flow =
        FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 108000, 7}, {D(1, 1, 2015), 120000, 7}});
    flow->EndDate = c.endDate;
    EXPECT_NEAR(Capitalise(*flow), c.value, 1e-6) << c.endDate;
    for (int i = 0; i < flow->GetCount(); ++i) {
      const VIncome& layer = flow->GetItem(i);
      EXPECT_EQ(layer.Value > 0, i < c.layersWorthSomething) << c.endDate << " layer " << i;
    }
  }
}

TEST_F(CapitaliseTest, ALayerAfterTheEndOfTheInterestSaysItIsWorthNothing) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 108000, 7}, {D(1, 1, 2015), 120000, 7}});
  flow->EndDate = D(31, 12, 2011);
  Capitalise(*flow);
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 108,000", "YP for 2 y @ 7%: 1.8080", "PV for 3 y @ 7%: 0.8163"}));
  const VIncome& relet = flow->GetItem(2);
  EXPECT_EQ(relet.Value, 0);
  EXPECT_EQ(relet.YP, 0);
  EXPECT_EQ(relet.PV, 0);
  EXPECT_EQ(CapitalisationLines(relet),
            (Lines{"Capitalised Rent: 120,000",
                   "No value: starts after the interest ends on 31/12/2011: 0.0000"}));

  // An overall rate is still written into the layer, as into every other.
  Capitalise(*flow, 8);
  EXPECT_EQ(relet.YPRate, 8);
  EXPECT_EQ(relet.Value, 0);
}

// Under hardcore the slice added at a review after the end of the interest adds nothing, and the
// core runs to the end: 100,000 x YP 3 y @ 6 %.
TEST_F(CapitaliseTest, AHardcoreSliceAfterTheEndOfTheInterestAddsNothing) {
  auto flow = FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}});
  flow->Method = TCapMethod::Hardcore;
  flow->EndDate = D(31, 12, 2009);
  EXPECT_NEAR(Capitalise(*flow), 267301.19494616, 1e-6);
  EXPECT_EQ(flow->GetItem(1).Value, 0);
}

// Rent of 150,000 against a rental value of 120,000: the excess of 30,000 at 12 % until the day
// before the overage ends, 30,000 x (1 - 1.12^-term) / 0.12; nothing once that day is past.
TEST_F(CapitaliseTest, AnExcessWhosePeriodHasEndedAddsNothing) {
  const struct {
    TDateTime overageEnd;
    double excessValue;
  } cases[] = {
      {D(1, 1, 2004), 0},
      {D(1, 1, 2007), 0},                // ended the day before the valuation date
      {D(2, 1, 2007), 77.61033797},      // one day
      {D(1, 1, 2008), 26785.714285714},  // one year
  };
  for (const auto& c : cases) {
    auto flow = FlowOf({{kDate, 150000, 6}});
    flow->SplitExcess(c.overageEnd, 120000);
    flow->ExcessFlow->SetRates(12);
    EXPECT_NEAR(Capitalise(*flow), 120000 / 0.06 + c.excessValue, 1e-6) << c.overageEnd;
    EXPECT_NEAR(flow->ExcessFlow->Value, c.excessValue, 1e-6) << c.overageEnd;
  }
}

// A ground rent of 100 for 999 years reverting to 100,000: the reversion is discounted by its
// true factor however long the wait, so the interest is worth about the ground rent's value.
TEST_F(CapitaliseTest, ALayerDeferredCenturiesIsDiscountedNotAddedWhole) {
  auto flow = FlowOf({{kDate, 100, 6}, {D(1, 1, 3006), 100000, 6}});
  EXPECT_NEAR(Capitalise(*flow), 1666.6666666667, 1e-9);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 100", "YP for 999 y @ 6%: 16.6667"}));
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 100,000", "YP perp @ 6%: 16.6667", "PV for 999 y @ 6%: 0.0000"}));

  const struct {
    int years;
    double pv;  // 1.06 ^ -years
  } cases[] = {{299, 2.7136028445819e-08}, {300, 2.5600026835679e-08}, {500, 2.2236547964886e-13}};
  for (const auto& c : cases) {
    auto reversion = FlowOf({{kDate, 0, 6}, {D(1, 1, 2007 + c.years), 100000, 6}});
    Capitalise(*reversion);
    EXPECT_NEAR(reversion->GetItem(1).PV / c.pv, 1, 1e-10) << c.years;
    EXPECT_NEAR(reversion->Value / (100000 / 0.06 * c.pv), 1, 1e-10) << c.years;
  }
}

TEST_F(CapitaliseTest, PerpetuityYearsPurchaseAboveTheThreshold) {
  const struct {
    bool ypPerp;
    TDateTime endDate;
    double yp;
  } cases[] = {
      {true, D(31, 12, 2156), 16.663999998602},   // 150 years: not above the threshold
      {true, D(31, 12, 2157), 16.666666666667},   // 151 years
      {false, D(31, 12, 2157), 16.664150942078},  // 151 years, the option off
  };
  options_.YPPerpThreshold = 150;
  for (const auto& c : cases) {
    options_.YPPerp = c.ypPerp;
    auto flow = FlowOf({{kDate, 1, 6}});
    flow->EndDate = c.endDate;
    Capitalise(*flow);
    EXPECT_NEAR(flow->GetItem(0).YP, c.yp, 1e-11) << c.ypPerp << " " << c.endDate;
  }
}

// A leasehold income of 10,000 for ten years at 8 % with a sinking fund at 3 % taxed at 40 %.
TEST_F(CapitaliseTest, DualRateLeasehold) {
  auto flow = FlowOf({{kDate, 10000, 8}});
  flow->EndDate = D(31, 12, 2016);
  flow->SinkingFund = 3;
  flow->TaxRate = 40;
  EXPECT_NEAR(Capitalise(*flow), 44368.68684903, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 10,000", "YP for 10 y @ 8%: 4.4369"}));
}

// A review to 12,000 after three years: uncorrected, each layer takes the dual-rate factor of
// its own term; corrected, the single-rate factor scaled by the dual to single ratio over the
// rest of the lease from the valuation date.
TEST_F(CapitaliseTest, DualRateCorrection) {
  auto flow = FlowOf({{kDate, 10000, 8}, {D(1, 1, 2010), 12000, 8}});
  flow->EndDate = D(31, 12, 2016);
  flow->SinkingFund = 3;
  flow->TaxRate = 40;
  EXPECT_NEAR(Capitalise(*flow), 48168.404606170, 1e-6);
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 12,000", "YP for 7 y @ 8%: 3.3612", "PV for 3 y @ 8%: 0.7938"}));

  flow->Correction = true;
  EXPECT_NEAR(Capitalise(*flow), 49833.157509504, 1e-6);
  EXPECT_EQ(CapitalisationLines(flow->GetItem(0)),
            (Lines{"Capitalised Rent: 10,000", "YP for 3 y @ 8%: 1.7040"}));
  EXPECT_EQ(
      CapitalisationLines(flow->GetItem(1)),
      (Lines{"Capitalised Rent: 12,000", "YP for 7 y @ 8%: 3.4425", "PV for 3 y @ 8%: 0.7938"}));
}

struct TimingCase {
  std::string name;
  TYPMethod method;
  bool nominal;
  double years;
  double rate;
  double sinkingFund;
  double taxRate;
  double expected;
};

// In-advance figures are sums of 1 / m paid at the start of every period, perpetuities over
// 999 years.
TEST(IncomeFlowFactorsTest, YearsPurchaseByTiming) {
  const TimingCase cases[] = {
      {"annual 10 y", TYPMethod::AnnuallyInArrears, false, 10, 0.07, 0, 0, 7.0235815409326},
      {"annual perp", TYPMethod::AnnuallyInArrears, false, 0, 0.07, 0, 0, 14.285714285714},
      {"annual perp ignores fund", TYPMethod::AnnuallyInArrears, false, 0, 0.07, 0.03, 0.4,
       14.285714285714},
      {"annual dual", TYPMethod::AnnuallyInArrears, false, 10, 0.08, 0.03, 0.4, 4.4368686849030},
      {"quarterly 10 y", TYPMethod::QuarterlyInAdvance, false, 10, 0.07, 0, 0, 7.3282646609901},
      {"quarterly nominal", TYPMethod::QuarterlyInAdvance, true, 10, 0.07, 0, 0, 7.2736571416050},
      {"quarterly perp", TYPMethod::QuarterlyInAdvance, false, 0, 0.07, 0, 0, 14.905428882242},
      {"quarterly dual", TYPMethod::QuarterlyInAdvance, false, 10, 0.08, 0.03, 0.4,
       4.5673885587804},
      {"monthly 10 y", TYPMethod::MonthlyInAdvance, false, 10, 0.07, 0, 0, 7.2871397675283},
      {"monthly perp", TYPMethod::MonthlyInAdvance, false, 0, 0.07, 0, 0, 14.821782316085},
      {"monthly dual", TYPMethod::MonthlyInAdvance, false, 10, 0.08, 0.03, 0, 6.1517015161259},
  };
  for (const TimingCase& c : cases) {
    VIncomeFlow flow("");
    flow.YPMethod = c.method;
    flow.UseNominalRate = c.nominal;
    EXPECT_NEAR(flow.YPByTiming(Years(c.years), Rate(c.rate), Rate(c.sinkingFund), Rate(c.taxRate)),
                c.expected, 1e-9)
        << c.name;
    if (c.years == 0 && c.sinkingFund == 0) {
      EXPECT_NEAR(flow.YPPerpetuityByTiming(Rate(c.rate)), c.expected, 1e-9) << c.name;
    }
  }
}

TEST(IncomeFlowFactorsTest, CorrectedYearsPurchase) {
  VIncomeFlow flow("");
  // 3 years of a 10-year interest at 8 %, fund 3 % taxed 40 %: 2.577097 x 4.436869 / 6.710081.
  EXPECT_NEAR(flow.CorrectedYP(Years(10), Years(3), Rate(0.08), Rate(0.03), Rate(0.4)),
              1.7040390780478, 1e-12);
  // Without a remaining term the single-rate factor stands.
  EXPECT_NEAR(flow.CorrectedYP(Years(10), Years(3), Rate(0), Rate(0), Rate(0)), 0, 1e-12);
  EXPECT_NEAR(flow.CorrectedYP(Years(0), Years(3), Rate(0.08), Rate(0.03), Rate(0.4)),
              2.5770969872479, 1e-12);
}

TEST(IncomeFlowFactorsTest, YearsToEndCountFromTheValuationDate) {
  VIncomeFlow flow("");
  EXPECT_EQ(flow.YearsToEnd(0, kDate).Count, 0);
  flow.EndDate = D(31, 12, 2016);
  EXPECT_DOUBLE_EQ(flow.YearsToEnd(0, kDate).Count, 9 + 11.0 / 12 + 30.0 / 365);
  EXPECT_DOUBLE_EQ(flow.YearsToEnd(1, kDate).Count, 9 + 11.0 / 12 + 29.0 / 365);
  EXPECT_DOUBLE_EQ(flow.YearsToEnd(2, kDate).Count, 9 + 11.0 / 12 + 29.0 / 365);
}

TEST(IncomeFlowFactorsTest, DefermentFactor) {
  EXPECT_EQ(VIncomeFlow::DefermentFactor(Years(0), Rate(0.06)), 0);
  EXPECT_NEAR(VIncomeFlow::DefermentFactor(Years(3), Rate(0.07)), 0.81629787689085, 1e-14);
  EXPECT_NEAR(VIncomeFlow::DefermentFactor(Years(300), Rate(0.06)) / 2.5600026835679e-08, 1, 1e-10);
  EXPECT_EQ(VIncomeFlow::DefermentFactor(Years(999), Rate(10)), 0);  // 11 ^ 999 overflows
}

TEST(IncomeFlowListTest, CapitaliseTakesOffTheFlowsToDeduct) {
  VIncomeFlowList flows;
  flows.Add(FlowOf({{kDate, 100000, 6}}));
  VIncomeFlow& headRent = flows.Add(FlowOf({{kDate, 10000, 6}}));
  headRent.Deduct = true;
  EXPECT_NEAR(flows.Capitalise(VModelOptions(), kDate, 0), 1500000, 1e-6);
  EXPECT_NEAR(headRent.Value, 10000 / 0.06, 1e-6);
}

}  // namespace
}  // namespace brantor
