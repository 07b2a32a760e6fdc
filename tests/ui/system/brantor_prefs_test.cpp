/*
 * Checks how font size text typed by the user is turned into a stored size, and what Load leaves
 * when there is no file to read.
 */
#include "ui/system/brantor_prefs.h"

#include <gtest/gtest.h>

#include <string>

namespace brantor {
namespace {

TEST(BrantorPrefs, AFontSizeOutsideSixToFourteenBecomesTenAndAWordNine) {
  const std::pair<std::string, int> cases[] = {{"5", 10}, {"6", 6},   {"14", 14},  {"15", 10},
                                               {"0", 10}, {"-9", 10}, {"word", 9}, {"", 9}};
  for (const auto& [typed, stored] : cases) {
    TBrantorPrefs prefs("");
    prefs.SetFontSizeText(typed);
    EXPECT_EQ(prefs.FontSize, stored) << typed;
  }
}

TEST(BrantorPrefs, WithoutAFileTheDefaultsComeBack) {
  TBrantorPrefs prefs("/nonexistent/folder/Prefs.ini");
  // Both fields are first set away from their defaults, so the checks pass only if Load overwrites
  // them.
  prefs.FontName = "Courier";
  prefs.FontSize = 12;
  prefs.Load();
  EXPECT_EQ(prefs.FontName, "Arial");
  EXPECT_EQ(prefs.FontSize, 9);
}

}  // namespace
}  // namespace brantor
