/*
 * Checks a list that orders texts without regard to case and keeps the first spelling of each.
 */
#include "core/runtime/sorted_text_list.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"

namespace brantor {
namespace {

using Texts = std::vector<std::string>;

TEST(SortedTextListTest, KeepsOneOfEachTextInCaseInsensitiveOrder) {
  SortedTextList list;
  for (const char* text :
       {"north west", "North East", "Northern Ireland", "b", "A", "NORTH EAST"}) {
    list.Add(text);
  }
  // Upper- and lower-case letters interleave; a blank sorts before any letter.
  EXPECT_EQ(list.Items(), (Texts{"A", "b", "North East", "north west", "Northern Ireland"}));
  EXPECT_FALSE(list.Add("B"));
  EXPECT_EQ(list.IndexOf("NORTH WEST"), 3);
  // Only a whole text matches, though three of them begin with "North".
  EXPECT_EQ(list.IndexOf("North"), -1);
  EXPECT_TRUE(list.Remove("a"));
  EXPECT_FALSE(list.Remove("a"));
  EXPECT_EQ(list[0], "b");
  // Four texts remain, at 0 to 3, so 4 is just past the end.
  EXPECT_THROW(list[4], EVError);
}

}  // namespace
}  // namespace brantor
