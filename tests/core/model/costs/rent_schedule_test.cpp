/*
 * Checks a rent schedule as a step function: each row sets the rent from its date until a later
 * row takes over. Before the first row, or with no rows, the rent is zero, and after the last row
 * it stays at that row's amount.
 */
#include "core/model/costs/rent_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct RentAtCase {
  TDateTime date;
  double rent;
};

TEST(RentScheduleTest, TheRentAtADateIsTheLastRowDatedOnOrBeforeIt) {
  VRentSchedule schedule;
  schedule.Add({EncodeDate(2008, 1, 1), 10000});
  schedule.Add({EncodeDate(2008, 7, 1), 12000});
  // The time of day is the fraction of a date, so 30 June plus 0.99 is still before 1 July and
  // gives 10000, while 1 July plus 0.5 gives 12000.
  const RentAtCase cases[] = {
      {EncodeDate(2007, 12, 31), 0},     {EncodeDate(2008, 1, 1), 10000},
      {EncodeDate(2008, 3, 1), 10000},   {EncodeDate(2008, 6, 30) + 0.99, 10000},
      {EncodeDate(2008, 7, 1), 12000},   {EncodeDate(2008, 7, 1) + 0.5, 12000},
      {EncodeDate(2031, 12, 31), 12000},
  };
  for (const RentAtCase& c : cases) EXPECT_EQ(schedule.GetRentAt(c.date), c.rent) << c.date;
}

TEST(RentScheduleTest, OfRowsOnTheSameDateTheLastCounts) {
  VRentSchedule schedule;
  schedule.Add({EncodeDate(2008, 1, 1), 10000});
  // Both rows are dated on the day asked for, so the one added later wins: 11000, not 10000.
  schedule.Add({EncodeDate(2008, 1, 1), 11000});
  EXPECT_EQ(schedule.GetRentAt(EncodeDate(2008, 1, 1)), 11000);
}

TEST(RentScheduleTest, AScheduleWithoutRowsPassesNoRent) {
  EXPECT_EQ(VRentSchedule().GetRentAt(EncodeDate(2008, 1, 1)), 0);
}

TEST(RentScheduleTest, RowsAreKeptInOrderAndBadIndexesRaise) {
  VRentSchedule schedule;
  schedule.Add({EncodeDate(2008, 1, 1), 10000});
  schedule.Add({EncodeDate(2008, 7, 1), 12000});
  ASSERT_EQ(schedule.GetCount(), 2);
  EXPECT_EQ(schedule.GetRow(1).Date, EncodeDate(2008, 7, 1));
  EXPECT_EQ(schedule.GetRow(1).Amount, 12000);
  // With two rows, index 2 is the first past the end.
  EXPECT_THAT([&] { schedule.GetRow(2); },
              ThrowsMessage<EVError>(StrEq("List index out of bounds (2)")));
  EXPECT_THAT([&] { schedule.GetRow(-1); },
              ThrowsMessage<EVError>(StrEq("List index out of bounds (-1)")));
  schedule.Clear();
  EXPECT_EQ(schedule.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
