/*
 * Exercises VDates, a list of day numbers kept either in insertion order or sorted, with a rule
 * for duplicates in the sorted case. The tests check the positions that Add and Find report as
 * well as the content, since callers depend on both. Refused calls must raise EVDatesException,
 * and the tests then look at the list again to see that it did not change.
 */
#include "core/runtime/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantor {
namespace {

std::vector<TDateTime> Contents(const VDates& dates) {
  std::vector<TDateTime> result;
  for (int i = 0; i < dates.Count(); ++i) result.push_back(dates.GetDate(i));
  return result;
}

// The message must match in full, not just in part. An exception of another type is not caught
// here and fails the test through the framework.
void ExpectDatesError(const auto& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "expected " << message;
  } catch (const EVDatesException& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

// Sorting is switched on while the list is empty, so the order and the duplicates rule apply from
// the first Add.
VDates SortedDates(TDuplicates duplicates) {
  VDates dates;
  dates.SetSorted(true);
  dates.SetDuplicates(duplicates);
  return dates;
}

TEST(VDatesTest, SortedIgnoreKeepsOneOfEachDate) {
  VDates dates = SortedDates(TDuplicates::Ignore);
  // Add returns where the date now stands: 1 goes in front of 3, then 2 between them. The repeated
  // 1 and 3 return the positions of the dates already held, 0 and 2.
  EXPECT_EQ(dates.Add(3), 0);
  EXPECT_EQ(dates.Add(1), 0);
  EXPECT_EQ(dates.Add(2), 1);
  EXPECT_EQ(dates.Add(1), 0);
  EXPECT_EQ(dates.Add(3), 2);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{1, 2, 3}));
}

TEST(VDatesTest, SortedAcceptInsertsBeforeEqualDatesAndFindsTheFirst) {
  VDates dates = SortedDates(TDuplicates::Accept);
  for (TDateTime d : {5.0, 1.0, 5.0, 3.0}) dates.Add(d);
  // The list is 1, 3, 5, 5 at this point, and the new 5 takes index 2, ahead of its equals.
  EXPECT_EQ(dates.Add(5), 2);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{1, 3, 5, 5, 5}));
  int index = -1;
  EXPECT_TRUE(dates.Find(5, index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(dates.IndexOf(5), 2);
}

TEST(VDatesTest, SortedErrorRefusesDuplicateAndLeavesListUnchanged) {
  VDates dates = SortedDates(TDuplicates::Error);
  dates.Add(2);
  dates.Add(1);
  ExpectDatesError([&] { dates.Add(2); }, "VDates Duplicate");
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{1, 2}));
}

TEST(VDatesTest, FindGivesInsertionPointWhenMissing) {
  VDates dates = SortedDates(TDuplicates::Ignore);
  for (TDateTime d : {10.0, 20.0, 30.0}) dates.Add(d);
  // The expected index is the number of held dates below the one sought. Fractions count: 20.5
  // falls after 20 and gives 2, 19.999 falls before it and gives 1.
  const std::vector<std::pair<TDateTime, int>> cases = {{5, 0},  {15, 1},   {25, 2},
                                                        {35, 3}, {20.5, 2}, {19.999, 1}};
  for (const auto& [date, expected] : cases) {
    int index = -1;
    EXPECT_FALSE(dates.Find(date, index)) << date;
    EXPECT_EQ(index, expected) << date;
  }
  EXPECT_EQ(dates.IndexOf(25), -1);
  int index = -1;
  // An empty list still sets the index, to 0, so the insertion point is usable after a failed
  // search.
  EXPECT_FALSE(VDates().Find(1, index));
  EXPECT_EQ(index, 0);
}

TEST(VDatesTest, UnsortedKeepsInsertionOrderAndFindsFirstEqual) {
  VDates dates;
  for (TDateTime d : {3.0, 1.0, 2.0, 1.0}) dates.Add(d);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{3, 1, 2, 1}));
  EXPECT_EQ(dates.IndexOf(1), 1);
  EXPECT_EQ(dates.IndexOfLinear(2), 2);
  EXPECT_EQ(dates.IndexOf(7), -1);
}

TEST(VDatesTest, SwitchingSortedOnSortsAndOffKeepsOrder) {
  VDates dates;
  for (TDateTime d : {3.0, 1.0, 2.0, 1.0}) dates.Add(d);
  // Sorting an existing list keeps both 1s; equal dates are not merged.
  dates.SetSorted(true);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{1, 1, 2, 3}));
  dates.SetSorted(false);
  // With sorting off, the date is appended even though it is smaller than the rest.
  dates.Add(0);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{1, 1, 2, 3, 0}));
}

TEST(VDatesTest, InsertAndExchange) {
  VDates dates;
  dates.Add(1);
  dates.Add(3);
  dates.Insert(1, 2);
  // An index equal to the count, here 3, is allowed and appends. One more than the count is
  // refused further down.
  dates.Insert(3, 4);
  dates.Insert(0, 9);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{9, 1, 2, 3, 4}));
  dates.Exchange(0, 4);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{4, 1, 2, 3, 9}));
  ExpectDatesError([&] { dates.Insert(dates.Count() + 1, 5); }, "VDates.Insert Error");
  ExpectDatesError([&] { dates.Insert(-1, 5); }, "VDates.Insert Error");
  EXPECT_EQ(dates.Count(), 5);
  EXPECT_THROW(dates.GetDate(5), EVDatesException);
  EXPECT_THROW(dates.Exchange(0, -1), EVDatesException);
}

TEST(VDatesTest, CapacityGrowsByFourThenSixteenThenAQuarter) {
  VDates dates;
  std::vector<int> capacities;
  for (int i = 0; i < 200; ++i) {
    // The capacity is noted just before an Add that has to grow the list. The steps are 4 up to
    // 12, then 16 up to 76, then a quarter rounded down: 76 + 19 = 95, 95 + 23 = 118, 118 + 29 =
    // 147, 147 + 36 = 183.
    if (dates.Count() == dates.Capacity()) capacities.push_back(dates.Capacity());
    dates.Add(i);
  }
  EXPECT_EQ(capacities, (std::vector<int>{0, 4, 8, 12, 28, 44, 60, 76, 95, 118, 147, 183}));
  EXPECT_EQ(dates.Count(), 200);
  EXPECT_EQ(dates.GetDate(199), 199);
}

TEST(VDatesTest, CountAndCapacityLimits) {
  VDates dates;
  dates.Add(7);
  // Raising the count fills the new places with 0.
  dates.SetCount(3);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{7, 0, 0}));
  EXPECT_GE(dates.Capacity(), 3);
  dates.SetCount(1);
  dates.SetCount(2);
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{7, 0}));
  ExpectDatesError([&] { dates.SetCount(-1); }, "VDates.SetCount Error");
  ExpectDatesError([&] { dates.SetCount(VDates::kMaxCount + 1); }, "VDates.SetCount Error");
  // The list holds two dates, and a capacity below the count is refused rather than cutting dates
  // off.
  ExpectDatesError([&] { dates.SetCapacity(1); }, "VDates.SetCapacity Error");
  ExpectDatesError([&] { dates.SetCapacity(VDates::kMaxCount + 1); }, "VDates.SetCapacity Error");
  EXPECT_EQ(Contents(dates), (std::vector<TDateTime>{7, 0}));
  // Clear gives up the storage too, unlike SetCount(0), which is not used here.
  dates.Clear();
  EXPECT_EQ(dates.Count(), 0);
  EXPECT_EQ(dates.Capacity(), 0);
}

}  // namespace
}  // namespace brantor
