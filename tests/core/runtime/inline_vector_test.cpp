#include "core/runtime/inline_vector.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

namespace brantor {
namespace {

using Rates = TInlineVector<double, 4>;

void ExpectSame(const Rates& rates, const std::vector<double>& expected) {
  ASSERT_EQ(rates.Size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rates[i], expected[i]) << i;
}

TEST(InlineVector, StartsWithTheCountOfValuesGiven) {
  ExpectSame(Rates(), {});
  ExpectSame(Rates(3, 1.5), {1.5, 1.5, 1.5});
  ExpectSame(Rates(6, 2), {2, 2, 2, 2, 2, 2});
}

// Grown and shrunk across the room it has in place, written between, and copied, it holds what
// a plain vector treated the same way holds.
TEST(InlineVector, KeepsItsValuesAcrossTheRoomInPlace) {
  std::mt19937 random(7);
  Rates rates;
  std::vector<double> expected;
  for (int step = 0; step < 2000; ++step) {
    switch (random() % 4) {
      case 0: {
        const std::size_t count = random() % 10;
        const auto value = static_cast<double>(step);
        rates.Resize(count, value);
        expected.resize(count, value);
        break;
      }
      case 1:
        if (!expected.empty()) {
          const std::size_t index = random() % expected.size();
          rates[index] = -step;
          expected[index] = -step;
        }
        break;
      case 2: {
        // A copy is its own: writing the original leaves it as it was.
        const Rates copy = rates;
        const std::vector<double> copied = expected;
        if (!expected.empty()) rates[0] = 0.5;
        ExpectSame(copy, copied);
        if (!expected.empty()) rates[0] = expected[0];
        break;
      }
      default: {
        Rates assigned(1, 9);
        assigned = rates;
        ExpectSame(assigned, expected);
        break;
      }
    }
    ExpectSame(rates, expected);
  }
}

}  // namespace
}  // namespace brantor
