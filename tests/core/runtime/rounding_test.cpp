#include "core/runtime/rounding.h"

#include <gtest/gtest.h>

#include "support/comma_locale.h"

namespace brantor {
namespace {

// The halves are decimal halves as the shortest text of the value shows them: 1.0005 is stored
// a little below 1.0005 and still rounds up.
TEST(Rounding, HalfAwayFromZeroIgnoresTheProcessLocale) {
  const testing::CommaLocale comma;
  if (!comma.Installed()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  struct Case {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {1.0005, 3, 1.001}, {-1.0005, 3, -1.001},    {-2.5, 0, -3},  {2.5, 0, 3},
      {0.0625, 3, 0.063}, {1234.5678, 2, 1234.57}, {0.0004, 3, 0}, {-0.0004, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.expected)
        << c.value << " at " << c.decimals;
  }
}

}  // namespace
}  // namespace brantor
