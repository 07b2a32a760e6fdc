/*
 * Checks how a head lease builds its rental profile from its dates, rents and review terms. Each
 * test adjusts the lease set up by the fixture and calls Built, which recalculates the profile for
 * a date and turns it into rows that can be compared. Changes to the lease last until the end of
 * the test, so a later Built call sees the earlier ones too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/tenures/tenure.h"
#include "core/profiles/rental_profile.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using Row = testing::RowFacts;
using testing::RowsOf;

TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// A head lease from 1/1/2000 to 1/1/2015 at 50,000 with an ERV of 60,000, reviewed five-yearly.
class HeadLeaseProfileTest : public ::testing::Test {
 protected:
  HeadLeaseProfileTest() : head_(tenure_.CreateHeadLease()) {
    head_.Lease.StartDate = D(1, 1, 2000);
    head_.Lease.ExpiryDate = D(1, 1, 2015);
    head_.CurrentRent = Money::FromDouble(50000);
    head_.ERV.Value = 60000;
    // Has no effect until a test turns Geared on; geared rows then carry 12.5 in place of a rent.
    head_.Gearing = 12.5;
  }

  std::vector<Row> Built(TDateTime date) {
    head_.CalcRentalProfile(date);
    return RowsOf(head_.RentalProfile);
  }

  // Must stay ahead of head_, which refers to the head lease created in it: members are
  // initialised in the order they are declared.
  VTenure tenure_;
  VHeadLease& head_;
};

using enum TRentEvent;
using enum TRentBasis;

// On 1/6/2007 the 2005 review has passed and stays at the current rent, while the 2010 review is
// still ahead and moves to the ERV.
TEST_F(HeadLeaseProfileTest, PassedReviewsAtCurrentRentThenTheNextAtERV) {
  EXPECT_EQ(Built(D(1, 6, 2007)), (std::vector<Row>{{LeaseStart, Current, D(1, 1, 2000), 50000},
                                                    {Review, Current, D(1, 1, 2005), 50000},
                                                    {Review, ERV, D(1, 1, 2010), 60000}}));
}

TEST_F(HeadLeaseProfileTest, GearedReviewsAllCarryTheGearing) {
  head_.Geared = true;
  EXPECT_EQ(Built(D(1, 6, 2007)), (std::vector<Row>{{LeaseStart, Current, D(1, 1, 2000), 50000},
                                                    {Review, Geared, D(1, 1, 2005), 12.5},
                                                    {Review, Geared, D(1, 1, 2010), 12.5}}));
  // With no review rows to carry the gearing, the lease start row takes it.
  head_.Lease.ReviewFrequency = 0;
  EXPECT_EQ(Built(D(1, 6, 2007)), (std::vector<Row>{{LeaseStart, Geared, D(1, 1, 2000), 12.5}}));
}

TEST_F(HeadLeaseProfileTest, AnOverRentedUpwardOnlyLeaseReviewsAtCurrentRent) {
  // At 40,000 the ERV is below the current rent of 50,000, so an upward-only review holds the rent
  // where it is.
  head_.ERV.Value = 40000;
  head_.Lease.UpwardOnly = true;
  EXPECT_EQ(Built(D(1, 6, 2007)).back(), (Row{Review, Current, D(1, 1, 2010), 50000}));
  head_.Lease.UpwardOnly = false;
  EXPECT_EQ(Built(D(1, 6, 2007)).back(), (Row{Review, ERV, D(1, 1, 2010), 40000}));
}

TEST_F(HeadLeaseProfileTest, AnOffCycleNextReviewRestartsTheCycle) {
  // Not an anniversary of the start, so it displaces both the 2005 and the 2010 review. It is also
  // the last row: nothing is added for 1/3/2013, although the lease is still running then.
  head_.NextReviewDate = D(1, 3, 2008);
  EXPECT_EQ(Built(D(1, 6, 2007)), (std::vector<Row>{{LeaseStart, Current, D(1, 1, 2000), 50000},
                                                    {Review, ERV, D(1, 3, 2008), 60000}}));
  head_.NextReviewDate = D(1, 1, 2010);  // on the cycle: nothing changes
  EXPECT_EQ(Built(D(1, 6, 2007)).size(), 3u);
  head_.NextReviewDate = D(1, 1, 2015);  // the expiry is no review
  EXPECT_EQ(Built(D(1, 6, 2007)).size(), 3u);
  head_.NextReviewDate = D(1, 3, 2008);
  head_.Lease.ReviewFrequency = 0;
  EXPECT_EQ(Built(D(1, 6, 2007)).size(), 1u);
}

// A next review the lease does not reach replaces the cycle with nothing, geared or not.
TEST_F(HeadLeaseProfileTest, ANextReviewAfterTheExpiryIsNoReview) {
  for (bool geared : {false, true}) {
    head_.Geared = geared;
    // The first date is one day past the expiry, the closest that counts as out of reach.
    for (TDateTime next : {D(2, 1, 2015), D(1, 6, 2016)}) {
      head_.NextReviewDate = next;
      const std::vector<Row> rows = Built(D(1, 6, 2007));
      ASSERT_EQ(rows.size(), 1u) << geared << " " << next;
      EXPECT_EQ(rows[0].Event, LeaseStart);
    }
  }
}

TEST_F(HeadLeaseProfileTest, NegativeDatesGiveAnEmptyProfile) {
  head_.Lease.StartDate = -1;
  EXPECT_TRUE(Built(D(1, 6, 2007)).empty());
}

TEST_F(HeadLeaseProfileTest, AKeptProfileKeepsTheUsersReviewsAndSteps) {
  // With Auto off the added rows are kept as they are: the calculation puts the lease start in
  // front of them and adds no 2005 review from the cycle.
  head_.RentalProfile.Auto = false;
  head_.RentalProfile.Clear();
  head_.RentalProfile.AddRow(Review, Amount, D(1, 1, 2010), Money::FromDouble(55000));
  head_.RentalProfile.AddRow(Step, Amount, D(1, 1, 2012), Money::FromDouble(58000));
  EXPECT_EQ(Built(D(1, 6, 2007)), (std::vector<Row>{{LeaseStart, Current, D(1, 1, 2000), 50000},
                                                    {Review, Amount, D(1, 1, 2010), 55000},
                                                    {Step, Amount, D(1, 1, 2012), 58000}}));
  EXPECT_FALSE(head_.RentalProfile.Auto);
}

}  // namespace
}  // namespace brantor
