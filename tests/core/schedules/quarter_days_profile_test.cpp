#include "core/schedules/quarter_days_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/ini_file.h"
#include "schedule_test_support.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using Days = std::vector<std::pair<int, int>>;

Days DaysOf(const VQuarterDays& set) {
  Days days;
  for (int i = 0; i < set.Count(); ++i) {
    days.emplace_back(set.QuarterDay(i).Day, set.QuarterDay(i).Month);
  }
  return days;
}

const std::vector<std::string> kBuiltInNames = {"English Traditional", "English Modern",
                                                "Scottish Traditional", "Scottish Modern", "Irish"};

TEST(VQuarterDaysProfileTest, StartsWithTheFiveBuiltInSetsInOrder) {
  VQuarterDaysProfile profile;
  EXPECT_EQ(profile.GetNames(), kBuiltInNames);
  EXPECT_EQ(DaysOf(profile.Set(2)), (Days{{2, 2}, {15, 5}, {1, 8}, {11, 11}}));
}

TEST(VQuarterDaysProfileTest, CreatesAnIndependentCopyByNameIgnoringCase) {
  VQuarterDaysProfile profile;
  std::unique_ptr<VQuarterDays> irish = profile.CreateQuarterDays("irish");
  ASSERT_NE(irish, nullptr);
  EXPECT_EQ(irish->Name, "Irish");
  EXPECT_EQ(DaysOf(*irish), (Days{{25, 3}, {24, 6}, {29, 9}, {25, 12}}));
  irish->First(testing::D(1, 11, 2007));
  EXPECT_EQ(irish->Cursor(), 3);
  EXPECT_EQ(profile.Set(4).Cursor(), 0);
  EXPECT_EQ(profile.CreateQuarterDays("Welsh"), nullptr);
}

TEST(VQuarterDaysProfileTest, SaveAndLoadKeepNamesAndDays) {
  VQuarterDaysProfile saved;
  saved.AddQuarterDays("Leap = odd").Add(29, 2);
  IniFile ini;
  saved.Save(ini);

  VQuarterDaysProfile loaded;
  loaded.Clear();
  loaded.AddQuarterDays("Something else").Add(1, 1);
  loaded.Load(ini);
  std::vector<std::string> names = kBuiltInNames;
  names.push_back("Leap = odd");
  EXPECT_EQ(loaded.GetNames(), names);
  for (int i = 0; i < saved.Count(); ++i) {
    EXPECT_EQ(DaysOf(loaded.Set(i)), DaysOf(saved.Set(i))) << saved.Set(i).Name;
  }
}

TEST(VQuarterDaysProfileTest, SavingFewerSetsLeavesNoStaleKeys) {
  IniFile ini;
  VQuarterDaysProfile().Save(ini);
  VQuarterDaysProfile one;
  one.Clear();
  one.AddQuarterDays("Only").Add(1, 6);
  one.Save(ini);
  EXPECT_EQ(ini.ReadInteger("QuarterDays", "Count", -1), 1);
  EXPECT_FALSE(ini.ValueExists("QuarterDays", "Name2"));
  EXPECT_EQ(ini.ReadString("QuarterDays", "Days1", ""), "1/6");
}

TEST(VQuarterDaysProfileTest, LoadSkipsWhatIsNotACalendarDayOrSet) {
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("Brantor.ini");
  std::ofstream(fileName) << "[QuarterDays]\n"
                             "Count=4\n"
                             "Name1=Custom\n"
                             "Days1=1/11, 31/4, x/2, 1/5,30/2, 29/2 ,0/3,5/13\n"
                             "Name2=\n"
                             "Days2=1/1\n"
                             "Name3=No days\n"
                             "Days3=\n";
  VQuarterDaysProfile profile;
  profile.Load(IniFile(fileName));
  EXPECT_EQ(profile.GetNames(), std::vector<std::string>{"Custom"});
  EXPECT_EQ(DaysOf(profile.Set(0)), (Days{{29, 2}, {1, 5}, {1, 11}}));
}

TEST(VQuarterDaysProfileTest, LoadKeepsTheSetsWhenTheFileHasNoneUsable) {
  IniFile ini;
  VQuarterDaysProfile profile;
  profile.Load(ini);
  EXPECT_EQ(profile.GetNames(), kBuiltInNames);
  ini.WriteInteger("QuarterDays", "Count", 2000000000);
  ini.WriteString("QuarterDays", "Name1", "Broken");
  ini.WriteString("QuarterDays", "Days1", "31/2");
  profile.Load(ini);
  EXPECT_EQ(profile.GetNames(), kBuiltInNames);
}

}  // namespace
}  // namespace brantor
