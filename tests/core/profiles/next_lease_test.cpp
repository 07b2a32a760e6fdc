/*
 * Checks how a next letting adds its rent reviews to a rental profile and which cap profile it
 * uses. The review tests seed a profile with rows, call AddReviews with a basis, an ERV and an end
 * date, and read the rows back through RowsOf. The cap profile tests follow a reference that may
 * point at the object's own local profile or at a shared one, through deletion of the target and
 * through Assign.
 */
#include "core/profiles/next_lease.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/profiles/rental_profile.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::RowFacts;
using testing::RowsOf;
using E = TRentEvent;
using B = TRentBasis;
using Rows = std::vector<RowFacts>;

TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

class NextLeaseReviewsTest : public ::testing::Test {
 protected:
  // The expected amounts rest on these values: reviews come five years apart, at 90 % of the ERV
  // passed in, so 50,000 gives 45,000.
  NextLeaseReviewsTest() {
    next.ReviewFrequency = 5;
    next.ReletProbability = 90;
  }
  VNextLease next;
  VRentalProfile profile;
};

TEST_F(NextLeaseReviewsTest, ReviewsFollowTheLastReletUntilOneReachesTheEndDate) {
  // Two decoys surround the relet of 2010. Counting from this older relet would start the reviews
  // in 2005, and counting from the rent free of 2012 would give 2017 and 2022.
  profile.AddRow(E::Relet, B::FullERV, D(2000, 1, 1), Money::FromDouble(1));
  profile.AddRow(E::RentFree, B::Amount, D(2012, 1, 1), Money());
  profile.AddRow(E::Relet, B::FullERV, D(2010, 1, 1), Money::FromDouble(45000));
  next.AddReviews(profile, B::FullERV, 50000.55555, D(2020, 1, 1));
  // 90 % of 50,000.55555 is 45,000.499995, kept to four decimals.
  const Rows added{{E::Review, B::FullERV, D(2015, 1, 1), 45000.5},
                   {E::Review, B::FullERV, D(2020, 1, 1), 45000.5}};
  const Rows rows = RowsOf(profile);
  // Stops the test on a wrong count, since the iterator arithmetic below needs at least the three
  // seeded rows to be there.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(Rows(rows.begin() + 3, rows.end()), added);
}

TEST_F(NextLeaseReviewsTest, WithoutAReletReviewsFollowTheLastRentFree) {
  profile.AddRow(E::RentFree, B::Amount, D(2008, 3, 25), Money());
  profile.AddRow(E::Step, B::FullERV, D(2008, 9, 25), Money::FromDouble(45000));
  // The end date is one day past the review of 25/3/2013, so that one does not reach it and a
  // further review on 25/3/2018 is needed. The step of 25/9/2008 must not shift the cycle.
  next.AddReviews(profile, B::ERV, 50000, D(2013, 3, 26));
  const Rows expected{{E::RentFree, B::Amount, D(2008, 3, 25), 0},
                      {E::Step, B::FullERV, D(2008, 9, 25), 45000},
                      {E::Review, B::ERV, D(2013, 3, 25), 45000},
                      {E::Review, B::ERV, D(2018, 3, 25), 45000}};
  EXPECT_EQ(RowsOf(profile), expected);
}

TEST_F(NextLeaseReviewsTest, NothingWithoutALettingOrAReviewCycle) {
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), Money::FromDouble(100));
  // A lease start is neither a relet nor a rent free, so the reviews have no date to count from.
  next.AddReviews(profile, B::FullERV, 50000, D(2020, 1, 1));
  EXPECT_EQ(profile.GetCount(), 1);
  profile.AddRow(E::Relet, B::FullERV, D(2010, 1, 1), Money::FromDouble(45000));
  next.ReviewFrequency = 0;
  next.AddReviews(profile, B::FullERV, 50000, D(2020, 1, 1));
  EXPECT_EQ(profile.GetCount(), 2);
}

TEST(NextLeaseTest, GetCapProfileFallsBackToTheLocalProfileAndRepairsTheReference) {
  VNextLease next;
  EXPECT_EQ(&next.GetCapProfile(), &next.LocalCapProfile);
  auto shared = std::make_unique<VCapProfile>();
  next.CapProfileID.SetObject(*shared);
  EXPECT_EQ(&next.GetCapProfile(), shared.get());
  // The reference still points at the profile deleted here. The next GetCapProfile must notice
  // that, return the local profile and also redirect the reference to it.
  shared.reset();
  EXPECT_EQ(&next.GetCapProfile(), &next.LocalCapProfile);
  EXPECT_TRUE(next.CapProfileID.RefersTo(next.LocalCapProfile));
}

TEST(NextLeaseTest, AssignPointsAtItsOwnLocalProfileWhereTheSourcePointsAtItsOwn) {
  VNextLease source;
  source.LocalCapProfile.Rate1.Value = 7.5;
  source.RentFreePeriod = 6;
  source.ReviewFrequency = 5;
  source.ReletProbability = 95;
  VNextLease copy;
  // Copying the reference unchanged would leave the copy tied to the local profile inside source,
  // so Assign has to redirect it to the copy's own.
  copy.Assign(source);
  EXPECT_EQ(&copy.GetCapProfile(), &copy.LocalCapProfile);
  EXPECT_EQ(copy.LocalCapProfile.Rate1.Value, 7.5);
  EXPECT_EQ(copy.RentFreePeriod, 6);
  EXPECT_EQ(copy.ReviewFrequency, 5);
  EXPECT_EQ(copy.ReletProbability, 95);

  VCapProfile shared;
  source.CapProfileID.SetObject(shared);
  copy.Assign(source);
  EXPECT_EQ(&copy.GetCapProfile(), &shared);
}

}  // namespace
}  // namespace brantor
