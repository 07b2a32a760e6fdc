/*
 * Steps a rental stream through a two-row profile with Seek and MoveNext, checking index, amounts
 * and look-ahead before, between and on the rows.
 */
#include "engine/rents/rental_stream.h"

#include <gtest/gtest.h>

#include "core/runtime/money.h"

namespace brantor {
namespace {

TEST(RentalStreamTest, WalksTheRentChanges) {
  VRentalProfile profile;
  const TDateTime jan1 = EncodeDate(2007, 1, 1);
  const TDateTime may1 = EncodeDate(2007, 5, 1);
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, jan1, Money::FromDouble(100000));
  profile.AddRow(TRentEvent::Review, TRentBasis::ERV, may1, Money::FromDouble(120000));

  VRentalStream stream(profile);
  // Index -1 means before the first row, where the amount is 0.
  EXPECT_EQ(stream.Index(), -1);
  EXPECT_EQ(stream.GetAmount(), 0);
  stream.Seek(jan1 - 1);
  EXPECT_EQ(stream.Index(), -1);
  // The look-ahead date is inclusive: no on 31 December, yes on 1 January.
  EXPECT_FALSE(stream.HasNextBy(jan1 - 1));
  EXPECT_TRUE(stream.HasNextBy(jan1));
  EXPECT_EQ(stream.GetNextAmount(), 100000);

  stream.Seek(may1 - 1);
  EXPECT_EQ(stream.GetAmount(), 100000);
  EXPECT_EQ(stream.GetNextDate(), may1);
  EXPECT_TRUE(stream.HasNextBy(may1 + 30));
  stream.MoveNext();
  EXPECT_EQ(stream.GetAmount(), 120000);
  EXPECT_FALSE(stream.HasNext());
  EXPECT_FALSE(stream.HasNextBy(may1 + 3650));

  // Seeking a row's own date selects that row.
  stream.Seek(may1);
  EXPECT_EQ(stream.Index(), 1);
}

}  // namespace
}  // namespace brantor
