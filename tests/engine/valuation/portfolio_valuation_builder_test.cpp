#include "engine/valuation/portfolio_valuation_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/currencies/currency_converter.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/options/options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/purchase_costs.h"
#include "engine/valuation/valuation.h"
#include "support/expect_error.h"
#include "support/let_unit_model.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using testing::RecordingProgress;

const TDateTime kDate = Day(1, 1, 2007);

// A portfolio in pounds of the let unit worth 1,666,668.98 on 1/1/2007, under the built-in
// exchange rates (a dollar is 0.5039 pounds).
class PortfolioValuationBuilderTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  PortfolioValuationBuilderTest() {
    Portfolio.Name = "Fund";
    Portfolio.CurrencyCode = "GBP";
    Portfolio.ExchangeRates = "Default";
  }

  bool Value(VProgress& progress, TDateTime date = kDate) {
    return VPortfolioValuationBuilder(Portfolio, progress).Calculate(valuation_, Options, date);
  }

  // The exit on 1/1/2012 of a cash flow from the date.
  bool ValueExit(VProgress& progress) {
    VDCFSettings settings;
    VDCF dcf(settings);
    dcf.Settings.StartDate = kDate;
    return VPortfolioExitValuationBuilder(dcf, Portfolio, progress)
        .Calculate(valuation_, Options, Day(1, 1, 2012));
  }

  // The same let unit in a property of its own, in dollars, with a capital cost of 100,000
  // dollars due two years after the date, discounted at 10 %.
  void AddDollarProperty() {
    dollars_.Property.Name = "Main Street";
    dollars_.Property.CurrencyCode = "USD";
    VCost& roof = dollars_.AddCost("Roof", TCostBasis::Amount, 100000);
    roof.Type = TCostType::Capital;
    roof.Date = kDate + 730;
    roof.DiscountRate = 10;
    Portfolio.TakeProperty(dollars_.Portfolio, dollars_.Property);
  }

  testing::LetUnitModel dollars_;
  VValuation valuation_;
};

TEST_F(PortfolioValuationBuilderTest, ValuesItsPropertiesAsOneInvestment) {
  RecordingProgress progress;
  ASSERT_TRUE(Value(progress));
  EXPECT_NEAR(valuation_.Gross, 1666668.98, 0.005);
  EXPECT_NEAR(valuation_.EquivalentYield, 6.980095, 1e-5);
  EXPECT_NEAR(valuation_.TrueEquivalentYield, 7.286426, 1e-5);
  EXPECT_EQ(valuation_.RunningYields.GetCount(), 2);
  // Listed with other properties' units, a unit names its property.
  EXPECT_EQ(valuation_.Income.GetItem(0).Flows.GetItem(0).Name, "Unit 1\r\nHigh Street");
  EXPECT_FALSE(VOptions::Instance().RuntimeSettings.PortfolioCalculation);
  EXPECT_EQ(progress.calls.front(), "SetMax 5");
  EXPECT_THAT(progress.calls, Contains("Caption Calculating Portfolio Valuation"));
  EXPECT_THAT(progress.calls, Contains("Message Calculating Equivalent Yield..."));
  EXPECT_THAT(progress.calls, Contains("Message Calculating Running Yields..."));
  EXPECT_EQ(progress.calls.back(), "Finish");
}

TEST_F(PortfolioValuationBuilderTest, PropertiesInOtherCurrenciesAreConverted) {
  AddDollarProperty();
  RecordingProgress progress;
  ASSERT_TRUE(Value(progress));
  // 1,666,668.98 pounds and as many dollars at 0.5039.
  EXPECT_NEAR(valuation_.Gross, 2506503.48, 0.01);
  EXPECT_EQ(valuation_.Income.CurrencyCode, "GBP");
  // -100,000 / 1.1^2 dollars.
  EXPECT_NEAR(valuation_.CapitalCosts.Total, -82644.63 * 0.5039, 0.01);
  // The same income in both properties: the yield of either.
  EXPECT_NEAR(valuation_.EquivalentYield, 6.980095, 1e-5);
  ASSERT_EQ(valuation_.RunningYields.GetCount(), 2);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).NetIncome, 100000 * 1.5039, 0.01);
}

// Listed together, the costs of the properties held are told apart by their property's name;
// an excluded property's cost is not listed. The pound roof of 50,000 is due on the date and
// keeps its amount; the dollar one is -100,000 / 1.1^2 x 0.5039 pounds.
TEST_F(PortfolioValuationBuilderTest, EachCapitalCostNamesItsProperty) {
  const auto names = [this] {
    std::vector<std::string> listed;
    for (const VCapitalCost& cost : valuation_.CapitalCosts.Costs()) listed.push_back(cost.Name);
    return listed;
  };
  VCost& roof = AddCost("Roof", TCostBasis::Amount, 50000);
  roof.Type = TCostType::Capital;
  roof.Date = kDate;
  testing::LetUnitModel other;
  other.Property.Name = "Side Lane";
  other.Property.Include = false;
  VCost& lane = other.AddCost("Roof", TCostBasis::Amount, 20000);
  lane.Type = TCostType::Capital;
  lane.Date = kDate;
  VProperty& sideLane = other.Property;
  Portfolio.TakeProperty(other.Portfolio, sideLane);
  RecordingProgress excluded;
  ASSERT_TRUE(Value(excluded));
  EXPECT_THAT(names(), ::testing::ElementsAre("Roof (High Street)"));
  EXPECT_NEAR(valuation_.CapitalCosts.Total, -50000, 0.005);

  sideLane.Include = true;
  AddDollarProperty();
  RecordingProgress included;
  ASSERT_TRUE(Value(included));
  EXPECT_THAT(names(), ::testing::ElementsAre("Roof (High Street)", "Roof (Side Lane)",
                                              "Roof (Main Street)"));
  EXPECT_NEAR(valuation_.CapitalCosts.Total, -50000 - 20000 - 82644.63 * 0.5039, 0.01);
}

TEST_F(PortfolioValuationBuilderTest, ACancelledRunLeavesTheLastValuation) {
  AddDollarProperty();
  RecordingProgress done;
  ASSERT_TRUE(Value(done));
  const double gross = valuation_.Gross;
  const double yield = valuation_.EquivalentYield;
  const double income = valuation_.Income.Value;

  Unit.ERV.Value = 150000;
  RecordingProgress cancelling(/*cancelAfter=*/1);
  EXPECT_FALSE(Value(cancelling));
  EXPECT_EQ(valuation_.Gross, gross);
  EXPECT_EQ(valuation_.EquivalentYield, yield);
  EXPECT_EQ(valuation_.Income.Value, income);
  EXPECT_EQ(valuation_.RunningYields.GetCount(), 2);
  EXPECT_EQ(cancelling.calls.back(), "Finish");
  EXPECT_FALSE(VOptions::Instance().RuntimeSettings.PortfolioCalculation);
}

TEST_F(PortfolioValuationBuilderTest, AFailedRunStillEndsThePortfolioCalculation) {
  VTenure& leasehold = AddLeasehold("Leasehold");
  Unit.TenureRef.SetObject(leasehold);
  leasehold.HeadLease->HeadRent = static_cast<THeadRentMethod>(7);
  RecordingProgress progress;
  testing::ExpectError([&] { Value(progress); },
                       "Unknown VHeadLease.HeadRent in VUnitIncome.CalcHeadRent");
  EXPECT_FALSE(VOptions::Instance().RuntimeSettings.PortfolioCalculation);
  EXPECT_EQ(progress.calls.back(), "Finish");
}

TEST_F(PortfolioValuationBuilderTest, NoDateValuesNothing) {
  RecordingProgress progress;
  EXPECT_FALSE(Value(progress, kEmptyDate));
  EXPECT_TRUE(progress.calls.empty());
  EXPECT_EQ(valuation_.Income.GetCount(), 0);
}

// The exit of a cash flow from 1/1/2007 to 1/1/2012: the unit then pays the 120,000 of its 2010
// review, worth 1,500,000 at an exit initial yield of 8 %.
TEST_F(PortfolioValuationBuilderTest, AnExitValuationGathersThePropertiesExitValues) {
  Unit.LocalCapProfile.ExitMethod = TCapMethod::InitialYield;
  Unit.LocalCapProfile.ExitRate1.Value = 8;
  testing::SetPercentCosts(Portfolio.Sale.Costs, {{"Fees", 5.75}}, 2);
  RecordingProgress progress;

  ASSERT_TRUE(ValueExit(progress));
  EXPECT_NEAR(valuation_.Gross, 1500000, 0.005);
  EXPECT_NEAR(valuation_.NetNet, 1390070.92, 0.005);
  EXPECT_EQ(valuation_.Income.GetItem(0).Flows.GetItem(0).Name, "Unit 1\r\nHigh Street");
  EXPECT_THAT(progress.calls, Contains("Caption Calculating Portfolio Exit Valuation"));
  EXPECT_THAT(progress.calls, Contains("Message Calculating High Street..."));
  EXPECT_EQ(progress.calls.back(), "Finish");
}

// At a sale on 1/1/2012 of a cash flow from 1/1/2007 the pound unit's rental value of 120,000
// has grown 10 % a year: 120,000 x 1.1^5 = 193,261.20. The dollar unit, half held and let only
// from 2013, is vacant at the sale and adds 120,000 x 50 % x 0.5039 = 30,234 pounds. The units
// have 1,000 and 500 sq ft. The portfolio keeps its own totals, those at its date.
TEST_F(PortfolioValuationBuilderTest, AnExitValuationWorksOutTheTotalsAtTheSale) {
  Unit.LocalGrowthProfile.StartYear = 2007;
  Unit.LocalGrowthProfile.SetRate(0, 10);  // and every later year alike
  Unit.Areas.SetTotalArea(1000, 0);
  AddDollarProperty();
  dollars_.Property.EquityShare = 50;
  dollars_.Unit.Lease.StartDate = Day(1, 1, 2013);
  dollars_.Unit.Areas.SetTotalArea(500, 0);
  RecordingProgress progress;

  ASSERT_TRUE(ValueExit(progress));
  const VTotals& totals = valuation_.ExitTotals;
  EXPECT_NEAR(totals.ERV.ToDouble(), 193261.20 + 30234, 0.01);
  EXPECT_NEAR(totals.VacantERV.ToDouble(), 30234, 0.01);
  EXPECT_EQ(totals.Area, 1500);
  EXPECT_EQ(totals.UnitCount, 2);
  EXPECT_EQ(totals.VacantUnitCount, 1);
  EXPECT_EQ(Portfolio.Totals.UnitCount, 0);
}

// The exit yields come from the same projection of each unit as the value: the 120,000 at 8 % on
// both exit rates yields 8 %. A gross typed afterwards has its yields worked out afresh from the
// model: 120,000 on 1,200,000 is 10 %.
TEST_F(PortfolioValuationBuilderTest, AnExitValuationsYieldsAreWorkedOutForAnyGross) {
  Unit.LocalCapProfile.ExitMethod = TCapMethod::InitialYield;
  Unit.LocalCapProfile.ExitRate1.Value = 8;
  Unit.LocalCapProfile.ExitRate2.Value = 8;
  VDCFSettings settings;
  VDCF dcf(settings);
  dcf.Settings.StartDate = kDate;
  VSilentProgress progress;
  VPortfolioExitValuationBuilder builder(dcf, Portfolio, progress);
  const TDateTime exit = Day(1, 1, 2012);

  ASSERT_TRUE(builder.Calculate(valuation_, Options, exit));
  EXPECT_NEAR(valuation_.Gross, 1500000, 0.005);
  EXPECT_NEAR(valuation_.EquivalentYield, 8, 1e-5);
  ASSERT_GE(valuation_.RunningYields.GetCount(), 1);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).Yield, 8, 1e-6);

  const VValuationSettings& model = VData::Instance().Model.Portfolio.ValuationSettings;
  valuation_.SetGross(model, 1200000);
  builder.CalcYields(valuation_, model, VCurrency("GBP", &Portfolio.RequireCurrencyConverter()),
                     Options, exit, 1200000, progress);
  EXPECT_NEAR(valuation_.EquivalentYield, 10, 1e-5);
  ASSERT_GE(valuation_.RunningYields.GetCount(), 1);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).Yield, 10, 1e-6);
}

// A caller that reads only the prices skips the yields, purchase and exit, for the same prices
// to the bit.
TEST_F(PortfolioValuationBuilderTest, PricesAloneAreTheSameToTheBitWithoutTheYields) {
  VDCFSettings settings;
  VDCF dcf(settings);
  dcf.Settings.StartDate = kDate;
  VSilentProgress progress;
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "exit" : "purchase");
    VValuation full;
    VValuation prices;
    for (const bool withYields : {true, false}) {
      VValuation& valuation = withYields ? full : prices;
      if (exit) {
        VPortfolioExitValuationBuilder builder(dcf, Portfolio, progress);
        builder.WithYields = withYields;
        ASSERT_TRUE(builder.Calculate(valuation, Options, Day(1, 1, 2012)));
      } else {
        VPortfolioValuationBuilder builder(Portfolio, progress);
        builder.WithYields = withYields;
        ASSERT_TRUE(builder.Calculate(valuation, Options, kDate));
      }
    }
    EXPECT_GT(full.EquivalentYield, 0);
    EXPECT_EQ(prices.Gross, full.Gross);
    EXPECT_EQ(prices.Net, full.Net);
    EXPECT_EQ(prices.NetNet, full.NetNet);
    EXPECT_EQ(prices.EquivalentYield, 0);
    EXPECT_EQ(prices.RunningYields.GetCount(), 0);
  }
}

}  // namespace
}  // namespace brantor
