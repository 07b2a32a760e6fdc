/*
 * Checks how a lease record of a .val file becomes a tenure of the imported property, with or
 * without a head lease. A test fills an 810-byte record by offset, Import puts it behind a
 * property record and reads both into data_, and the test then looks at the tenure, its head lease
 * and the rental profile built from the lease dates and the rent table. Dates are stored as whole
 * numbers, so 20100315 is 15/03/2010. Fields that a test leaves out are zero and read as not
 * given.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::ValBody;
using testing::ValFileBuilder;

// The first property of a model read from records of a property valued on 15/03/2010 and body.
class ValTenures : public ::testing::Test {
 protected:
  // The property returned lives inside data_, so it is valid as long as the fixture is. The
  // property record has to be there, as a file without one is not read at all.
  const VProperty& Import(const std::string& leaseBody) {
    ValFileBuilder file;
    file.Record(0, ValBody(5620).Text(0, "Alpha").Int32(92, 20100315).Bytes()).Record(3, leaseBody);
    return testing::ReadValModel(file.Bytes(), data_);
  }

  VData data_;
};

TEST_F(ValTenures, AFreeholdHasNoHeadLease) {
  // The number at 68 decides between the two kinds of tenure: 0 gives a freehold, 1 a tenure with
  // a head lease. RequireHeadLease is used below only for records that hold 1.
  const VProperty& property = Import(ValBody(810).Text(0, "Freehold").Int16(68, 0).Bytes());
  ASSERT_EQ(property.Tenures.GetCount(), 1);
  EXPECT_EQ(property.Tenures.GetItem(0)->Name, "Freehold");
  EXPECT_FALSE(property.Tenures.GetItem(0)->HasHeadLease());
}

TEST_F(ValTenures, ALeaseWithoutAStartRunsOneHundredYearsToItsExpiry) {
  // The start at 158 is left out, so it has to be worked out from the expiry at 74. The amounts
  // all differ, so a value read from another field's offset would show.
  const VProperty& property = Import(ValBody(810)
                                         .Text(0, "Long lease")
                                         .Int16(68, 1)
                                         .Int32(74, 21000624)
                                         .Int16(168, 5)
                                         .Double(126, 250)
                                         .Double(134, 500)
                                         .Double(718, 100)
                                         .Double(110, 12.5)
                                         .Bytes());
  const VHeadLease& headLease = property.Tenures.GetItem(0)->RequireHeadLease();
  // The first day of the 100 years that end on 24/06/2100.
  EXPECT_EQ(headLease.Lease.StartDate, EncodeDate(2000, 6, 25));
  EXPECT_EQ(headLease.Lease.ExpiryDate, EncodeDate(2100, 6, 24));
  EXPECT_EQ(headLease.Lease.ReviewFrequency, 5);
  EXPECT_EQ(headLease.MinimumRent.Minimum, Money::FromDouble(250));
  EXPECT_EQ(headLease.MinimumRent.BaseRent, Money::FromDouble(500));
  EXPECT_EQ(headLease.MinimumRent.Margin, Money::FromDouble(100));
  // The number at 70 is left at 0 here, which gives AsWhen; the next test sets 1 and gets Profile.
  EXPECT_EQ(headLease.HeadRent, THeadRentMethod::AsWhen);
  EXPECT_EQ(headLease.HeadRentPercentage, 12.5);
}

TEST_F(ValTenures, AGivenStartIsKept) {
  // With a start at 158 the hundred-year rule is not used: counting back from 24/06/2100 would
  // give 25/06/2000 instead of 01/01/1990.
  const VProperty& property = Import(
      ValBody(810).Int16(68, 1).Int32(158, 19900101).Int32(74, 21000624).Int16(70, 1).Bytes());
  const VHeadLease& headLease = property.Tenures.GetItem(0)->RequireHeadLease();
  EXPECT_EQ(headLease.Lease.StartDate, EncodeDate(1990, 1, 1));
  EXPECT_EQ(headLease.HeadRent, THeadRentMethod::Profile);
}

TEST_F(ValTenures, TheHeadRentTableGivesThePassingRentTheNextReviewAndLaterReviews) {
  // The rent table has three texts 32 bytes apart and two dates 4 bytes apart. The first text, at
  // 234, is the rent passing now and has no date. The date at 178 goes with the text at 266, and
  // the date at 182 with the text at 298. A percent sign makes the text a gearing instead of an
  // amount, so "10%" gives Geared and 10.
  const VProperty& property = Import(ValBody(810)
                                         .Int16(68, 1)
                                         .Int32(158, 20000625)
                                         .Int32(74, 21000624)
                                         .Int16(70, 1)
                                         .Int16(168, 5)
                                         .Text(234, " 1000 ")
                                         .Int32(178, 20120625)
                                         .Text(266, "10%")
                                         .Int32(182, 20190625)
                                         .Text(298, "2500")
                                         .Bytes());
  const VHeadLease& headLease = property.Tenures.GetItem(0)->RequireHeadLease();
  EXPECT_EQ(headLease.CurrentRent, Money::FromDouble(1000));
  EXPECT_TRUE(headLease.Geared);
  EXPECT_EQ(headLease.Gearing, 10);
  EXPECT_EQ(headLease.NextReviewDate, EncodeDate(2012, 6, 25));
  const VRentalProfile& profile = headLease.RentalProfile;
  EXPECT_FALSE(profile.Auto);
  const int review = profile.IndexOfDate(EncodeDate(2019, 6, 25));
  // The index is checked before it is used as a row number, since a date that is not in the
  // profile has no row.
  ASSERT_GE(review, 0);
  EXPECT_EQ(profile.GetRow(review).Event, TRentEvent::Review);
  EXPECT_EQ(profile.GetRow(review).Basis, TRentBasis::Amount);
  EXPECT_EQ(profile.GetRow(review).Amount, 2500);
  // The five-yearly reviews from the next one, 2022 on, keep its rent.
  const int after = profile.IndexOfDate(EncodeDate(2022, 6, 25));
  ASSERT_GT(after, review);
  // Reviews run 2012, 2017, 2022 and so on, so the one of 2019 falls between two of them. Its 2500
  // has to reach the very last row, not just the one for 2022.
  for (int row = after; row < profile.GetCount(); ++row) {
    EXPECT_EQ(profile.GetRow(row).Amount, 2500);
    EXPECT_EQ(profile.GetRow(row).Basis, TRentBasis::Amount);
  }
}

// The rows after the last review keep its rent only from the third row of the profile on, so
// the lease start and the row after it keep their own rents.
TEST_F(ValTenures, TheRowsAfterTheLastReviewKeepTheirRentWhenTheFirstOfThemIsTheSecondRow) {
  const VProperty& property = Import(ValBody(810)
                                         .Int16(68, 1)
                                         .Int32(158, 20120625)
                                         .Int32(74, 21000624)
                                         .Int16(70, 1)
                                         .Int16(168, 5)
                                         .Int32(182, 20111225)
                                         .Text(298, "2500")
                                         .Bytes());
  const VRentalProfile& profile = property.Tenures.GetItem(0)->RequireHeadLease().RentalProfile;
  // The review of 25/12/2011 sorts before the lease start of 25/06/2012 and the first
  // five-yearly review, 25/06/2017.
  ASSERT_EQ(profile.GetCount(), 3);
  EXPECT_EQ(profile.GetRow(0).Date, EncodeDate(2011, 12, 25));
  EXPECT_EQ(profile.GetRow(0).Amount, 2500);
  EXPECT_EQ(profile.GetRow(1).Event, TRentEvent::LeaseStart);
  // The last review is row 0, so the first row after it has index 1. The 2500 is then carried to
  // neither row: the lease start stays on the current rent and 2017 on the ERV.
  EXPECT_EQ(profile.GetRow(1).Basis, TRentBasis::Current);
  EXPECT_EQ(profile.GetRow(1).Amount, 0);
  EXPECT_EQ(profile.GetRow(2).Date, EncodeDate(2017, 6, 25));
  EXPECT_EQ(profile.GetRow(2).Basis, TRentBasis::ERV);
}

}  // namespace
}  // namespace brantor
