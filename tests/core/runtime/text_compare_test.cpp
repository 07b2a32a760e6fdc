#include "core/runtime/text_compare.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

TEST(TextCompareTest, ContainsTextIgnoresTheCaseOfLetters) {
  struct Case {
    const char* text;
    const char* part;
    bool contains;
  };
  const Case cases[] = {
      {"Ground Zone A", "Zone A", true},
      {"front zone a", "Zone A", true},
      {"ZONE A", "zone a", true},
      {"Zone B", "Zone A", false},
      {"Zone", "Zone A", false},
      {"ZoneA", "Zone A", false},
      {"", "Zone A", false},
      {"anything", "", true},
      {"", "", true},
      {"zone \xC4", "ZONE \xC4", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsText(c.text, c.part), c.contains) << c.text << " / " << c.part;
  }
}

}  // namespace
}  // namespace brantor
