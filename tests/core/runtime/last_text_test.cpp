#include "core/runtime/last_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace brantor {
namespace {

// Counts the figures it is asked to format, so a test sees which texts were kept.
struct CountingFormat {
  int* calls;
  std::string operator()(double value) const {
    ++*calls;
    return std::to_string(value);
  }
};

TEST(VLastText, FormatsAFigureOnlyWhenItDiffersToTheBit) {
  int calls = 0;
  const CountingFormat format{&calls};
  VLastText text;
  EXPECT_EQ(text.Text(6.5, format), std::to_string(6.5));
  EXPECT_EQ(text.Text(6.5, format), std::to_string(6.5));
  EXPECT_EQ(calls, 1);
  // 0 and -0 are equal numbers that may show differently.
  text.Text(0.0, format);
  text.Text(-0.0, format);
  EXPECT_EQ(calls, 3);
  // The same NaN, bit for bit, is the same figure although it never equals itself.
  text.Text(std::nan(""), format);
  text.Text(std::nan(""), format);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(text.Text(6.5, format), std::to_string(6.5));
  EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace brantor
