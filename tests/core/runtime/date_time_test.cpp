#include "core/runtime/date_time.h"

#include <gtest/gtest.h>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

TEST(DateSerial, KnownSerials) {
  struct Case {
    int y, m, d;
    double serial;
  } cases[] = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1900, 1, 1, 2},     {1970, 1, 1, 25569},
      {2007, 1, 1, 39083}, {2007, 5, 25, 39227}, {2008, 7, 1, 39630}, {1899, 12, 29, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DecodeDate(c.serial), (YearMonthDay{c.y, c.m, c.d}));
  }
}

TEST(DateSerial, DecodeIgnoresTimeOfDay) {
  EXPECT_EQ(DecodeDate(39227.99), (YearMonthDay{2007, 5, 25}));
  EXPECT_EQ(DateOf(39227.75), 39227);
  EXPECT_TRUE(IsEmptyDate(0.75));
  EXPECT_FALSE(IsEmptyDate(1));
}

TEST(DateSerial, InvalidDatesAreRefused) {
  TDateTime date = 123;
  EXPECT_FALSE(TryEncodeDate(2007, 2, 29, date));
  EXPECT_FALSE(TryEncodeDate(2007, 13, 1, date));
  EXPECT_FALSE(TryEncodeDate(2007, 4, 31, date));
  EXPECT_EQ(date, 123);
  EXPECT_TRUE(TryEncodeDate(2008, 2, 29, date));
  EXPECT_THROW(EncodeDate(2007, 2, 29), EVError);
}

TEST(DateSerial, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 5, 25)), 6);  // a Friday
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 1, 7)), 1);   // a Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 1, 6)), 7);   // a Saturday
}

TEST(DateSerial, IncMonthCutsTheDayAndKeepsTheTime) {
  struct Case {
    TDateTime from;
    int months;
    TDateTime expected;
  } cases[] = {
      {EncodeDate(2007, 1, 31), 1, EncodeDate(2007, 2, 28)},
      {EncodeDate(2008, 1, 31), 1, EncodeDate(2008, 2, 29)},
      {EncodeDate(2008, 2, 29), 12, EncodeDate(2009, 2, 28)},
      {EncodeDate(2007, 1, 15), -13, EncodeDate(2005, 12, 15)},
      {EncodeDate(2007, 11, 30), 3, EncodeDate(2008, 2, 29)},
      {EncodeDate(2007, 3, 31), -1, EncodeDate(2007, 2, 28)},
      {EncodeDate(2007, 1, 1) + 0.25, 1, EncodeDate(2007, 2, 1) + 0.25},
  };
  for (const auto& c : cases) EXPECT_EQ(IncMonth(c.from, c.months), c.expected) << c.from;
  EXPECT_EQ(IncYear(EncodeDate(2008, 2, 29), 1), EncodeDate(2009, 2, 28));
}

TEST(Clock, AFixedClockDrivesTodayAndTheYear) {
  const FixedClock clock(EncodeDate(2007, 5, 25) + 0.5);
  SetClock(&clock);
  EXPECT_EQ(Today(), 39227);
  EXPECT_EQ(CurrentYear(), 2007);
  SetClock(nullptr);
  EXPECT_GT(Today(), EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace brantor
