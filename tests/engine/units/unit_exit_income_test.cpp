#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/income/income_flow.h"
#include "engine/units/unit_valuation.h"
#include "flow_lines.h"
#include "support/let_unit_model.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::Day;
using testing::FlowLines;
using testing::RowFacts;
using testing::RowsOf;
using Lines = std::vector<std::string>;

// The let unit in a cash flow from 1/1/2007 to its exit on 1/1/2012, its rental values growing
// 10 % a year: the review of 2010 grows to 120,000 x 1.1^3 = 159,720, the relet of 2015 only to
// the exit, 120,000 x 1.1^5 = 193,261.20, and so does the ERV.
class UnitExitIncomeTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  UnitExitIncomeTest() {
    growth_.StartYear = 2007;
    for (int i = 0; i < growth_.GetCount(); ++i) growth_.SetRate(i, 10);
    VCost& upkeep = AddCost("Upkeep", TCostBasis::ERV, 1);
    upkeep.ApplyUnitRef.SetObject(Unit);
    Options.ReportOptions.ValuationCostDetail = true;
  }

  // Every unit under an as-and-when head rent of 10 % valued as a capital deduction.
  void LetUnderCapitalHeadRent() {
    VTenure& leasehold = AddLeasehold("Leasehold");
    Unit.TenureRef.SetObject(leasehold);
    leasehold.HeadLease->HeadRentPercentage = 10;
    leasehold.HeadLease->HeadRentValuation = THeadRentValuation::CapitalValue;
  }

  VRateProfile growth_;
  VRentalProfile scratch_;
  VIncomeFlow flow_{"GBP"};
  const TDateTime start_ = Day(1, 1, 2007);
  const TDateTime exit_ = Day(1, 1, 2012);
};

TEST_F(UnitExitIncomeTest, TheCapitalFlowAtExitTakesTheGrownProfileAndERV) {
  VUnitValuation(Options).BuildExitCapitalIncome(Unit, scratch_, start_, exit_, flow_, growth_);
  EXPECT_EQ(FlowLines(flow_),
            (Lines{"Current Rent 01/01/2012", "  Upkeep (1.000% of ERV £193,261): -£1,933",
                   "Relet 01/01/2015", "  Upkeep (1.000% of ERV £193,261): -£1,933"}));
  EXPECT_NEAR(flow_.GetItem(0).Rent, 159720, 1e-6);
  EXPECT_NEAR(flow_.GetItem(1).Rent, 193261.2, 1e-6);
  EXPECT_NEAR(flow_.GetItem(1).Costs.Total, 1932.612, 1e-6);
  EXPECT_EQ(flow_.ReviewDate, kEmptyDate);
  EXPECT_EQ(flow_.LettingDate, Day(1, 1, 2015));
  // The caller's scratch profile holds the projection.
  ASSERT_EQ(scratch_.GetCount(), 3);
  EXPECT_EQ(scratch_.GetRow(0).Amount, 100000);
  EXPECT_NEAR(scratch_.GetRow(2).Amount, 193261.2, 1e-6);
}

TEST_F(UnitExitIncomeTest, TheNextLeasesReviewsFillTheYearsToTheExit) {
  VUnitValuation(Options).BuildExitCapitalIncome(Unit, scratch_, start_, Day(1, 1, 2021), flow_,
                                                 growth_);
  // After the relet of 2015 the next lease is reviewed in 2020, grown to then (1.1^13), and in
  // 2025, past the exit, grown to the exit only (1.1^14).
  ASSERT_EQ(flow_.GetCount(), 2);
  EXPECT_EQ(flow_.GetItem(0).Event, "Current Rent");
  EXPECT_EQ(flow_.GetItem(1).Event, "Review");
  EXPECT_EQ(flow_.GetItem(1).Date, Day(1, 1, 2025));
  EXPECT_NEAR(flow_.GetItem(0).Rent, 120000 * 3.4522712143931, 1e-6);
  EXPECT_NEAR(flow_.GetItem(1).Rent, 120000 * 3.7974983358324, 1e-6);
}

TEST_F(UnitExitIncomeTest, TheYieldFlowAtExitDeductsAHeadRentTheCapitalFlowLeavesOut) {
  LetUnderCapitalHeadRent();
  VUnitValuation(Options).BuildExitCapitalIncome(Unit, scratch_, start_, exit_, flow_, growth_);
  EXPECT_EQ(flow_.GetItem(0).HeadRents.Total, 0);

  VIncomeFlow yields("GBP");
  VUnitValuation(Options).BuildExitYieldIncome(Unit, scratch_, start_, exit_, yields, growth_);
  EXPECT_EQ(FlowLines(yields),
            (Lines{"Current Rent 01/01/2012", "  Head Rent: £15,972",
                   "  Upkeep (1.000% of ERV £193,261): -£1,933", "Relet 01/01/2015",
                   "  Head Rent: £19,326", "  Upkeep (1.000% of ERV £193,261): -£1,933"}));
  EXPECT_NEAR(yields.GetItem(1).HeadRents.Total, 19326.12, 1e-6);
}

// A sale valuation builds the running-yield flow beside the capital flow from one projection.
TEST_F(UnitExitIncomeTest, OneProjectionGivesTheYieldFlowBesideTheCapitalFlow) {
  LetUnderCapitalHeadRent();
  VIncomeFlow yields("GBP");
  VUnitValuation(Options).BuildExitCapitalIncome(Unit, scratch_, start_, exit_, flow_, growth_,
                                                 TWorking::Skipped, &yields);
  EXPECT_EQ(flow_.GetItem(1).HeadRents.Total, 0);
  EXPECT_NEAR(flow_.GetItem(1).Rent, 193261.2, 1e-6);
  EXPECT_EQ(FlowLines(yields), (Lines{"Current Rent 01/01/2012", "Relet 01/01/2015"}));
  ASSERT_EQ(yields.GetCount(), 2);
  EXPECT_NEAR(yields.GetItem(0).Rent, 159720, 1e-6);
  EXPECT_NEAR(yields.GetItem(0).HeadRents.Total, 15972, 1e-6);
  EXPECT_NEAR(yields.GetItem(1).HeadRents.Total, 19326.12, 1e-6);
  EXPECT_NEAR(yields.GetItem(1).Costs.Total, 1932.612, 1e-6);
}

}  // namespace
}  // namespace brantor
