/*
 * Runs tables of texts through a case-blind search and a case-blind removal. The search only
 * answers yes or no, while the removal edits its string in place and reports whether it did.
 */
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
  // Blanks count, so "ZoneA" does not hold "Zone A", and an empty part counts as found even in an
  // empty text.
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

TEST(TextCompareTest, RemoveTextTakesOutTheFirstOccurrenceIgnoringCase) {
  struct Case {
    const char* text;
    const char* part;
    bool removed;
    const char* result;
  };
  // Only the first match goes, so "total:total:ERV" keeps its second "total:". An empty part
  // removes nothing and gives false, unlike in the search.
  const Case cases[] = {
      {"DisplayColumns:Alpha", "displaycolumns:", true, "Alpha"},
      {"total:total:ERV", "TOTAL:", true, "total:ERV"},
      {"XDisplayColumns:A", "DisplayColumns:", true, "XA"},
      {"ERV", "total:", false, "ERV"},
      {"ERV", "", false, "ERV"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveText(text, c.part), c.removed) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
  }
}

}  // namespace
}  // namespace brantor
