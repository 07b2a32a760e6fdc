/*
 * Checks that moving a lease's start date carries the expiry date along with the length of the
 * term unchanged, and that assigning one lease to another brings over its dates, its upward-only
 * flag and its review frequency.
 */
#include "core/profiles/lease.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

TEST(LeaseTest, MoveStartDateKeepsTheTermAddingYearsThenMonthsThenDays) {
  const struct {
    TDateTime start, expiry, newStart, newExpiry;
  } cases[] = {
      {D(2005, 3, 25), D(2015, 3, 24), D(2007, 6, 1), D(2017, 5, 31)},
      // A term of 1 y 6 m 15 d: 31/1/2008, then 31/7/2008, then 15/8/2008, less a day.
      {D(2005, 1, 1), D(2006, 7, 15), D(2007, 1, 31), D(2008, 8, 14)},
      // Ten years from 29 February end on the day before 28 February.
      {D(2005, 1, 1), D(2014, 12, 31), D(2008, 2, 29), D(2018, 2, 27)},
      // Moving backwards.
      {D(2010, 6, 24), D(2025, 6, 23), D(2000, 1, 1), D(2014, 12, 31)},
  };
  for (const auto& c : cases) {
    VLease lease;
    lease.StartDate = c.start;
    lease.ExpiryDate = c.expiry;
    // The term is measured to the day after expiry. In the first case 25/3/2005 to 25/3/2015 is
    // ten years, so the new term runs from 1/6/2007 to 1/6/2017, less a day: 31/5/2017.
    lease.MoveStartDate(c.newStart);
    EXPECT_EQ(lease.StartDate, c.newStart);
    EXPECT_EQ(lease.ExpiryDate, c.newExpiry) << c.start << " to " << c.newStart;
  }
}

TEST(LeaseTest, AssignCopiesEveryField) {
  VLease source;
  source.StartDate = D(2005, 3, 25);
  source.ExpiryDate = D(2015, 3, 24);
  source.UpwardOnly = true;
  source.ReviewFrequency = 5;
  VLease copy;
  copy.Assign(source);
  EXPECT_EQ(copy.StartDate, source.StartDate);
  EXPECT_EQ(copy.ExpiryDate, source.ExpiryDate);
  EXPECT_TRUE(copy.UpwardOnly);
  EXPECT_EQ(copy.ReviewFrequency, 5);
}

}  // namespace
}  // namespace brantor
