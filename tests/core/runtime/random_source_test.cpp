/*
 * Checks the range and the repeatability of whole numbers drawn from a seeded source.
 */
#include "core/runtime/random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace brantor {
namespace {

TEST(RandomSource, DrawsEveryWholeNumberBelowTheCountAndNothingElse) {
  RandomSource random(7);
  std::set<int> drawn;
  // A thousand draws make it very unlikely that one of seven numbers is missed.
  for (int i = 0; i < 1000; ++i) drawn.insert(random.Random(7));
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(RandomSource, NoCountGivesNought) {
  RandomSource random(7);
  // A count of 1 belongs here too, 0 being the only whole number below it.
  for (const int n : {1, 0, -1, -100}) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Random(n), 0) << n;
  }
}

TEST(RandomSource, TheSameSeedDrawsTheSameSequence) {
  RandomSource first(20100331);
  RandomSource second(20100331);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Random(1000), second.Random(1000)) << i;
}

}  // namespace
}  // namespace brantor
