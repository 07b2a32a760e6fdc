/*
 * Checks how AddRelets extends a rental profile with one lease after another up to an end date. It
 * carries on from a relet or rent-free row, adds the reviews that fall inside the lease and a void
 * if one is set, and then the next relet, from which the following lease runs. Whole row lists are
 * compared, so order and number count as well as dates and rents.
 */
#include "core/profiles/recurring_lease.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "core/profiles/rental_profile.h"
#include "core/runtime/error.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::RowFacts;
using testing::RowsOf;
using E = TRentEvent;
using B = TRentBasis;
using Rows = std::vector<RowFacts>;

// Takes year, month, day, the reverse of the D in the recurrence tests.
TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

// Ten-year leases with six months of void between them.
class RecurringLeaseTest : public ::testing::Test {
 protected:
  RecurringLeaseTest() {
    lease.Active = true;
    lease.FinalVoidPeriod = 6;
    // The parts are days, months, years.
    lease.LeaseTerm = VPeriod{0, 0, 10};
  }
  VRecurringLease lease;
  VRentalProfile profile;
};

TEST_F(RecurringLeaseTest, EachLeaseHasItsReviewsAVoidAndTheNextRelet) {
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), Money::FromDouble(40000));
  profile.AddRow(E::Relet, B::FullERV, D(2010, 1, 1), Money::FromDouble(45000));
  // Relets take 90% of 50000 = 45000, and reviews after 5 years take the full 50000. The relet on
  // 1/1/2031 reaches the end date, so no further lease follows it.
  lease.AddRelets(profile, 5, B::FullERV, 90, 50000, D(2031, 1, 1));
  const Rows expected{
      {E::LeaseStart, B::Current, D(2005, 1, 1), 40000},
      {E::Relet, B::FullERV, D(2010, 1, 1), 45000},
      {E::Review, B::FullERV, D(2015, 1, 1), 50000},
      {E::ExpiryVoid, B::Amount, D(2020, 1, 1), 0},
      {E::Relet, B::FullERV, D(2020, 7, 1), 45000},
      {E::Review, B::FullERV, D(2025, 7, 1), 50000},
      {E::ExpiryVoid, B::Amount, D(2030, 7, 1), 0},
      // The last relet may fall after the end date.
      {E::Relet, B::FullERV, D(2031, 1, 1), 45000},
  };
  EXPECT_EQ(RowsOf(profile), expected);
}

TEST_F(RecurringLeaseTest, WithoutVoidOrReviewsTheLeasesFollowOnTheNextDay) {
  profile.AddRow(E::RentFree, B::Amount, D(2008, 3, 25), Money());
  profile.AddRow(E::Step, B::FullERV, D(2008, 9, 25), Money::FromDouble(45000));
  lease.FinalVoidPeriod = 0;
  lease.LeaseTerm = VPeriod{0, 6, 2};
  // A review interval of 0 adds no reviews. The term runs from the rent free and not from the
  // later step, which would put the relet in March 2011.
  lease.AddRelets(profile, 0, B::FullERV, 100, 48000, D(2009, 6, 1));
  // The lease from the rent free runs to 24/9/2010; the relet is the next day.
  const Rows expected{
      {E::RentFree, B::Amount, D(2008, 3, 25), 0},
      {E::Step, B::FullERV, D(2008, 9, 25), 45000},
      {E::Relet, B::FullERV, D(2010, 9, 25), 48000},
  };
  EXPECT_EQ(RowsOf(profile), expected);
}

TEST_F(RecurringLeaseTest, AReviewOnTheExpiryDayIsNotAdded) {
  profile.AddRow(E::Relet, B::FullERV, D(2010, 1, 1), Money::FromDouble(45000));
  lease.FinalVoidPeriod = 0;
  lease.LeaseTerm = VPeriod{1, 0, 5};  // 5 y 1 d: expires on 1/1/2015, the review's day
  lease.AddRelets(profile, 5, B::FullERV, 90, 50000, D(2015, 1, 2));
  const Rows expected{
      {E::Relet, B::FullERV, D(2010, 1, 1), 45000},
      {E::Relet, B::FullERV, D(2015, 1, 2), 45000},
  };
  EXPECT_EQ(RowsOf(profile), expected);
}

TEST_F(RecurringLeaseTest, AProfileWithoutReletOrRentFreeRaises) {
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), Money::FromDouble(40000));
  try {
    lease.AddRelets(profile, 5, B::FullERV, 90, 50000, D(2030, 1, 1));
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "Calling Relet must have Relet or RentFree event");
  }
}

TEST_F(RecurringLeaseTest, ATermOfNoLengthAddsNothingAndEnds) {
  profile.AddRow(E::Relet, B::FullERV, D(2010, 1, 1), Money::FromDouble(45000));
  // The second term is one year less twelve months: its parts are not zero, but they cancel out.
  for (const VPeriod term : {VPeriod{0, 0, 0}, VPeriod{0, -12, 1}}) {
    lease.LeaseTerm = term;
    // A void of 6 would move the date on even when the term does not, yet still no row may be
    // added. Each run changes only the child's copy of the profile, so every pass starts from the
    // one row.
    for (int finalVoid : {0, 6}) {
      lease.FinalVoidPeriod = finalVoid;
      // Run in a child that an alarm ends should the walk never stop. The child leaves with
      // _exit: std::exit would run the parent's static destructors and delete the shared test home.
      EXPECT_EXIT(
          {
            alarm(10);
            lease.AddRelets(profile, 5, B::FullERV, 90, 50000, D(2040, 1, 1));
            _exit(profile.GetCount() == 1 ? 0 : 1);
          },
          ::testing::ExitedWithCode(0), "")
          << PeriodToText(term) << " void " << finalVoid;
    }
  }
}

TEST_F(RecurringLeaseTest, AssignCopiesEveryField) {
  VRecurringLease copy;
  copy.Assign(lease);
  EXPECT_TRUE(copy.Active);
  EXPECT_EQ(copy.FinalVoidPeriod, 6);
  EXPECT_EQ(copy.LeaseTerm, (VPeriod{0, 0, 10}));
}

}  // namespace
}  // namespace brantor
