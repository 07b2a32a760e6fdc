/*
 * Checks area conversion at two levels: the ConvertArea function, which answers zero for units it
 * does not know, and the converter table behind AreaConversion(), which raises instead. Expected
 * figures come from two factors, 10.76391 square feet to a square metre and 43560 to an acre. One
 * test builds its own small table to pin down lookup order, and the last one inspects the shared
 * table.
 */
#include "core/settings/area_conversion.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"

namespace brantor {
namespace {

// These codes are passed straight to ConvertArea and compared with FromUnit and ToUnit, so they
// must match the numbering the converters use.
constexpr int kFeet = 0;
constexpr int kMetres = 1;
constexpr int kAcres = 2;
constexpr int kHectares = 3;

struct AreaCase {
  int from;
  int to;
  double value;
  double expected;  // worked out separately from the defining factors
};

TEST(AreaConversionTest, ConvertsBetweenEveryPairOfUnitsBothWays) {
  const AreaCase cases[] = {
      {kMetres, kFeet, 1000, 10763.91},
      {kFeet, kMetres, 10763.91, 1000},
      {kHectares, kMetres, 1, 10000},
      {kMetres, kHectares, 10000, 1},
      {kHectares, kAcres, 1, 2.4710537190082644},
      {kAcres, kHectares, 1, 0.4046856579068387},  // 43560 / 107639.1
      {kAcres, kFeet, 1, 43560},
      {kFeet, kAcres, 43560, 1},
      {kAcres, kMetres, 1, 4046.856579068387},  // 43560 / 10.76391
      {kMetres, kAcres, 1, 0.00024710537190082645},
      {kFeet, kHectares, 10000, 0.09290304359661126},  // 10000 / 107639.1
      {kHectares, kFeet, 1, 107639.1},
      {kHectares, kAcres, 2.5, 6.177634297520661},
  };
  for (const AreaCase& c : cases) {
    // Compares within four units in the last place, as a quotient such as 43560 / 107639.1 need
    // not round identically on both sides.
    EXPECT_DOUBLE_EQ(ConvertArea(c.from, c.to, c.value), c.expected)
        << c.from << " -> " << c.to << " of " << c.value;
  }
}

TEST(AreaConversionTest, SameUnitKeepsTheValue) {
  // Unit 7 has no converter, yet its value comes back unchanged, so equal units must not depend on
  // a lookup.
  for (int unit : {kFeet, kMetres, kAcres, kHectares, 7}) {
    for (double value : {0.0, -12.5, 1234.5}) {
      EXPECT_EQ(ConvertArea(unit, unit, value), value) << unit;
    }
  }
}

TEST(AreaConversionTest, UnknownUnitRaisesOnTheTableAndGivesZeroThroughConvertArea) {
  EXPECT_EQ(ConvertArea(7, kMetres, 100), 0);
  EXPECT_EQ(ConvertArea(kFeet, -1, 100), 0);
  try {
    AreaConversion().Convert(kMetres, 7, 1);
    ADD_FAILURE() << "converted to unit 7";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "No converter found!");
  }
}

TEST(AreaConversionTest, FirstMatchingConverterDecides) {
  VAreaConversion table;
  // A converter serves both directions: 20 feet to metres divides by 10 and gives 2, where the
  // second entry would have given 10.
  table.AddConverter(kMetres, kFeet, 10);
  table.AddConverter(kFeet, kMetres, 0.5);  // never reached: the first converter matches
  EXPECT_EQ(table.Convert(kFeet, kMetres, 20), 2);
  EXPECT_EQ(table.Convert(kMetres, kFeet, 2), 20);
}

TEST(AreaConversionTest, ProcessWideTableIsMadeOnceWithSixConverters) {
  VAreaConversion& table = AreaConversion();
  EXPECT_EQ(&table, &AreaConversion());
  // Four units form six pairs and one converter covers both directions of a pair. The count is
  // asserted first because the lines below index up to 5.
  ASSERT_EQ(table.Count(), 6);
  EXPECT_EQ(table.Converter(0).FromUnit, kMetres);
  EXPECT_EQ(table.Converter(0).ToUnit, kFeet);
  EXPECT_EQ(table.Converter(5).FromUnit, kHectares);
  EXPECT_EQ(table.Converter(5).ToUnit, kFeet);
}

}  // namespace
}  // namespace brantor
