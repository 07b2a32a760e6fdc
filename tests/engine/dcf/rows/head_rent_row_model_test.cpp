#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/error.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/headrent/calc_linked_head_rent.h"
#include "engine/payments/payment_list.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;
using Paid = std::vector<std::pair<std::string, double>>;

// The generators also mark the window's ends with payments of nothing; only rent paid counts.
Paid PaidOf(const VPaymentList& payments) {
  Paid paid;
  for (int i = 0; i < payments.Count(); ++i) {
    const VPayment& payment = payments.GetItem(i);
    if (payment.Amount() != 0) paid.emplace_back(DateText(payment.Date()), payment.Amount());
  }
  return paid;
}

Paid Quarters2008(double amount) {
  return {{"01/01/2008", amount},
          {"01/04/2008", amount},
          {"01/07/2008", amount},
          {"01/10/2008", amount}};
}

void QuarterlyInAdvance(VRentReceived& rentReceived) {
  rentReceived.Recurrence = TRentRecurrence::Monthly;
  rentReceived.Frequency = 3;
  rentReceived.DayOfMonth = 1;
  rentReceived.Advance = true;
}

// The shared let unit (100,000 a year) paying quarterly in advance on the 1st, in a property
// held under a head lease "Ground Lease" paid the same way; the DCF runs through 2008.
class HeadRentRowModelTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  HeadRentRowModelTest()
      : Tenure(AddLeasehold("Ground Lease")), HeadLease(Tenure.RequireHeadLease()) {
    QuarterlyInAdvance(Unit.RentReceived);
    QuarterlyInAdvance(HeadLease.RentReceived);
  }

  Paid HeadRent(double share, TDateTime purchase = D(2008, 1, 1)) {
    VGrossRentRow rent(Unit);
    rent.Calculate(Options, nullptr, D(2008, 1, 1), purchase, D(2009, 1, 1));
    VHeadRentRow row(rent, share, Tenure);
    row.Calculate(Options, nullptr, D(2008, 1, 1), D(2009, 1, 1));
    return PaidOf(row.Payments);
  }

  VTenure& Tenure;
  VHeadLease& HeadLease;
};

// The valuation takes a unit's head rent on the tenure's total gross rent when the head lease
// says so; the DCF, as decided, charges each unit on its own rent whatever the setting, so its
// head-rent rows add up to the same cash flow either way.
TEST_F(HeadRentRowModelTest, TheDcfChargesEachUnitOnItsOwnRentWhateverTheDeduction) {
  HeadLease.HeadRent = THeadRentMethod::AsWhen;
  HeadLease.HeadRentPercentage = 10;
  HeadLease.MinimumRent.Margin = Money::FromDouble(60000);
  Tenure.RentSchedule.Add({D(2005, 1, 1), 120000});  // the tenure's total, as valued
  struct DeductionCase {
    THeadRentDeduction deduction;
    double valuation;
  };
  // Valuation on the unit's 100,000 with half the head lease: each unit 10 % of (100,000 -
  // 0.5 x 60,000) = 7,000; on the total 0.5 x 10 % x (120,000 - 60,000) = 3,000. The DCF, each
  // quarter: 10 % of the year's 4 x 25,000 less the half margin 30,000, / 4 = 1,750.
  const DeductionCase cases[] = {{THeadRentDeduction::EachUnit, 7000},
                                 {THeadRentDeduction::TotalGrossRent, 3000}};
  for (const DeductionCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.deduction));
    HeadLease.HeadRentDeduction = c.deduction;
    EXPECT_DOUBLE_EQ(VCalcLinkedHeadRent(HeadLease).Calculate(nullptr, D(2008, 1, 1), 100000, 0.5),
                     c.valuation);
    EXPECT_EQ(HeadRent(0.5), Quarters2008(-1750));
  }
}

// From the head lease's own profile, paid on its own schedule: a fixed 40,000 of which the unit
// bears a quarter is 10,000 a year; geared at 25 % of the unit's ERV of 120,000 it is 30,000.
TEST_F(HeadRentRowModelTest, AProfileHeadRentIsPaidOnTheHeadLeasesScheduleAsNegativeFlows) {
  HeadLease.HeadRent = THeadRentMethod::Profile;
  HeadLease.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
  HeadLease.CurrentRent = Money::FromDouble(40000);
  EXPECT_EQ(HeadRent(0.25), Quarters2008(-2500));

  HeadLease.Geared = true;
  HeadLease.Gearing = 25;
  EXPECT_EQ(HeadRent(0.25), Quarters2008(-7500));
}

// Geared at 25 % of an ERV growing 1e306 % a year from 2008, the head rent from the review of
// 2010 is beyond the range of numbers: the row says which tenure and unit, and from when.
TEST_F(HeadRentRowModelTest, AHeadRentBeyondTheRangeOfNumbersSaysWhichItIs) {
  HeadLease.HeadRent = THeadRentMethod::Profile;
  HeadLease.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
  HeadLease.Geared = true;
  HeadLease.Gearing = 25;
  HeadLease.Lease.ReviewFrequency = 5;
  VRateProfile explosive;
  explosive.StartYear = 2008;
  for (int i = 0; i < explosive.GetCount(); ++i) explosive.SetRate(i, 1e306);
  VGrossRentRow rent(Unit);
  rent.Calculate(Options, nullptr, D(2008, 1, 1), D(2008, 1, 1), D(2011, 1, 1));
  VHeadRentRow row(rent, 1, Tenure);
  try {
    row.Calculate(Options, &explosive, D(2008, 1, 1), D(2011, 1, 1));
    FAIL() << "a head rent beyond the range of numbers was paid";
  } catch (const EVError& error) {
    EXPECT_STREQ(error.what(),
                 "The head rent of the tenure Ground Lease for Unit 1 from 01/01/2010 is too large "
                 "to work out");
  }
}

// The profile head rent runs from the DCF's start, not the purchase, so only the unit's being
// held at all keeps it off a property bought on or after its sale.
TEST_F(HeadRentRowModelTest, AUnitNeverHeldBearsNoHeadRent) {
  HeadLease.HeadRent = THeadRentMethod::Profile;
  HeadLease.CurrentRent = Money::FromDouble(40000);
  EXPECT_EQ(HeadRent(0.25, D(2008, 7, 1)), Quarters2008(-2500));
  EXPECT_EQ(HeadRent(0.25, D(2009, 1, 1)), Paid{});
  EXPECT_EQ(HeadRent(0.25, D(2010, 1, 1)), Paid{});
}

}  // namespace
}  // namespace brantor
