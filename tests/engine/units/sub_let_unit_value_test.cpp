#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/income/income_flow.h"
#include "engine/units/unit_value.h"
#include "flow_lines.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using testing::FlowLines;
using Lines = std::vector<std::string>;

// The let unit sub-let under a head lease, valued on 1/1/2007: 100,000 at 6 % to the review of
// 1/1/2010 at 90 % of the ERV (108,000), then the relet of 1/1/2015 at the full 120,000, both at
// 7 %. The head rent is valued apart, so the unit's flow is its rents alone.
class SubLetUnitValueTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  SubLetUnitValueTest() : leasehold_(AddLeasehold("Leasehold")), headLease_(*leasehold_.HeadLease) {
    headLease_.HeadRentValuation = THeadRentValuation::CapitalValue;
    Unit.TenureRef.SetObject(leasehold_);
    Unit.Gearing = 90;
  }

  double Value(TDateTime headLeaseExpiry, VIncomeFlow& flow) {
    headLease_.Lease.ExpiryDate = headLeaseExpiry;
    return CalcUnitValue(Unit, flow, Options, Day(1, 1, 2007));
  }

  VTenure& leasehold_;
  VHeadLease& headLease_;
};

// Each figure sums rent x (1 - 1.r^-term) / r x 1.r^-deferment over the layers, every term cut
// at the head lease's expiry inclusive and a layer starting after it left out.
TEST_F(SubLetUnitValueTest, ALongerHeadLeaseIsNeverWorthLess) {
  const struct {
    TDateTime expiry;
    double value;
  } cases[] = {
      {Day(31, 12, 2006), 0},                // expired before the valuation date
      {Day(31, 12, 2009), 267301.19494616},  // 100,000 x YP 3 y @ 6 %
      {Day(31, 12, 2011), 426696.38523153},  // the sub-lease outlasts it: review for 2 y
      {Day(30, 6, 2012), 463287.43877277},   // review for 2 y 6 m
      {Day(31, 12, 2014), 628775.30082028},  // ends with the sub-lease: review for 5 y
      {Day(30, 6, 2015), 661963.30006352},   // relet for 6 m, deferred 8 y
      {Day(31, 12, 2049), 1533054.8802333},  // relet for 35 y
  };
  double shorter = 0;
  for (const auto& c : cases) {
    VIncomeFlow flow("GBP");
    const double value = Value(c.expiry, flow);
    EXPECT_NEAR(value, c.value, 1e-6) << c.expiry;
    EXPECT_GE(value, shorter) << c.expiry;
    shorter = value;
  }
  // Held freehold, the relet runs for ever: + 120,000 / 0.07 x 1.07^-8.
  Unit.TenureRef.Clear();
  VIncomeFlow freehold("GBP");
  const double perpetual = CalcUnitValue(Unit, freehold, Options, Day(1, 1, 2007));
  EXPECT_NEAR(perpetual, 1626505.1943603, 1e-6);
  EXPECT_GE(perpetual, shorter);
}

TEST_F(SubLetUnitValueTest, ARentAfterTheHeadLeaseEndsIsShownWithoutValue) {
  VIncomeFlow flow("GBP");
  EXPECT_NEAR(Value(Day(31, 12, 2014), flow), 628775.30082028, 1e-6);
  EXPECT_EQ(
      FlowLines(flow),
      (Lines{"Current Rent 01/01/2007", "  Capitalised Rent: £100,000", "  YP for 3 y @ 6%: 2.6730",
             "Review 01/01/2010", "  Capitalised Rent: £108,000", "  YP for 5 y @ 7%: 4.1002",
             "  PV for 3 y @ 7%: 0.8163", "Relet 01/01/2015", "  Capitalised Rent: £120,000",
             "  No value: starts after the interest ends on 31/12/2014: 0.0000"}));
}

// Six months' void after the sub-lease, the head lease ending three months into it: the review
// runs its 5 years, the void earns nothing and the relet of 1/7/2015 comes too late.
TEST_F(SubLetUnitValueTest, AVoidAndAReletPastTheHeadLeaseAddNothing) {
  Unit.FinalVoidPeriod = 6;
  VIncomeFlow flow("GBP");
  EXPECT_NEAR(Value(Day(31, 3, 2015), flow), 628775.30082028, 1e-6);
  const Lines lines = FlowLines(flow);
  ASSERT_GE(lines.size(), 7U);
  // The void is cut to the 3 months the head lease still runs.
  EXPECT_EQ(Lines(lines.end() - 7, lines.end()),
            (Lines{"Expiry Void 01/01/2015", "  Capitalised Rent: £0", "  YP for 3 m @ 7%: 0.2396",
                   "  PV for 8 y @ 7%: 0.5820", "Relet 01/07/2015", "  Capitalised Rent: £120,000",
                   "  No value: starts after the interest ends on 31/03/2015: 0.0000"}));
}

}  // namespace
}  // namespace brantor
