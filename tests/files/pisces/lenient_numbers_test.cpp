#include "files/pisces/lenient_numbers.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/comma_locale.h"

namespace brantor {
namespace {

struct Case {
  const char* text;
  std::optional<double> value;  // nothing: the text holds no readable number
};

// Worked by hand from the rules: the sign scan, the swap when the separators were used the other
// way round, the clean-up and the zero put beside a lone separator.
const Case kCases[] = {
    {"1,234.56", 1234.56},   // comma for thousands
    {"1.234,56", 1234.56},   // point for thousands: swapped
    {"(12)", 12},            // parentheses are skipped, not a negative
    {"- 5", -5},             // the blank after the sign is skipped
    {",5", 0.5},             // starts at a thousands separator: swapped, then a zero put before
    {"1,5", 15},             // no point: the comma is a thousands separator
    {"1.5", 1.5},            // one point and no comma: kept
    {"1.234.567", 1234567},  // repeated points are thousands separators
    {"12.", 12},             // a zero put after a trailing point
    {"1E3", 13},             // no exponents: the letter is dropped
    {"12-3", 123},           // a minus inside the number is dropped
    {"--5", 5},              // each leading minus flips the sign
    {"-(1,000)", -1000},
    {"+ 7.25", 7.25},
    {"", 0},
    {"abc", 0},                 // nothing left after the clean-up
    {"1.2,3,4", std::nullopt},  // swapped into "1,2.3.4": two points left
};

void CheckTable() {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = TryLenientTextToFloat(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_DOUBLE_EQ(*value, *c.value);
    }
    EXPECT_DOUBLE_EQ(LenientTextToFloat(c.text), c.value.value_or(0));
  }
}

TEST(LenientTextToFloat, ReadsEitherDecimalConvention) {
  CheckTable();
}

TEST(LenientTextToFloat, IgnoresTheProcessLocale) {
  testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no locale with a decimal comma installed";
  CheckTable();
}

TEST(LenientTextToInt, TruncatesTowardsZeroWithinThirtyTwoBits) {
  struct IntCase {
    const char* text;
    std::optional<int> value;
  };
  for (const IntCase& c : std::vector<IntCase>{{"2", 2},
                                               {"2.9", 2},
                                               {"-2.9", -2},
                                               {"1,250", 1250},
                                               {"2147483647", 2147483647},
                                               {"-2147483648", -2147483647 - 1},
                                               {"2147483648", std::nullopt},
                                               {"x", 0},
                                               {"1.2,3,4", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryLenientTextToInt(c.text), c.value);
    EXPECT_EQ(LenientTextToInt(c.text), c.value.value_or(0));
  }
}

}  // namespace
}  // namespace brantor
