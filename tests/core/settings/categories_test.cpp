/*
 * Exercises the category classes from the built-in defaults through the in-memory registry to its
 * INI file and back. A registry holds named tables of values, where tables keep their order of
 * creation and values are sorted, and both match without regard to letter case. Category lists
 * carry one chosen value per category name, and a group adds up amounts by such a value. The file
 * tests save and reload registries in a temporary folder, and check that a failed load leaves room
 * for the defaults and that a refused save leaves the old file as it was.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/runtime/error.h"
#include "core/settings/category_group.h"
#include "core/settings/category_list.h"
#include "core/settings/category_registry.h"
#include "core/settings/default_categories.h"
#include "core/settings/ini_file.h"
#include "support/blocked_file.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;
using testing::BlockedFile;
using testing::BlockedFiles;
using testing::ExpectReported;
using testing::Obstacle;
using testing::RecordingNotifier;
using testing::TempFolder;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

// Binary mode keeps the CR LF pairs and NUL characters of the test texts exactly as given on every
// platform. The stream is a temporary, so the file is flushed and closed when the statement ends.
void WriteText(const std::string& fileName, std::string_view text) {
  std::ofstream(fileName, std::ios::binary) << text;
}

// Reads in binary mode so that the before and after comparisons are of exact bytes, with no
// newline translation.
std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in use types sorted by hand, "Storeroom" once.
const Texts kSortedUseTypes = {"Advertising",
                               "Agricultural In Hand",
                               "Agricultural Let",
                               "Arcade",
                               "Bank",
                               "Building Society",
                               "Car Park",
                               "Department Store",
                               "Development Land",
                               "Distribution Centre",
                               "Educational",
                               "Factory",
                               "Forestry",
                               "Gallery",
                               "Garage",
                               "High Grade Industrial",
                               "High Tech",
                               "Hotel",
                               "Hypermarket",
                               "Kiosk/Stall",
                               "Leisure",
                               "Medical",
                               "Mid-Tech",
                               "Office",
                               "Office Block",
                               "Office Park",
                               "Other Estate",
                               "Other Industrial",
                               "Other Retail",
                               "Parking Space",
                               "Post Office",
                               "Public House/Wine Bar",
                               "Research Park",
                               "Restaurant",
                               "Retail Warehouse",
                               "Science Park",
                               "Shop",
                               "Shopping Centre",
                               "Showroom",
                               "Storeroom",
                               "Student Accommodation",
                               "Supermarket",
                               "Superstore",
                               "Terrace",
                               "Variety Store",
                               "Workshop"};
const Texts kSortedCovenants = {"Blue Chip", "FT-100",   "Prime",
                                "Secondary", "Tertiary", "Uncertain"};

TEST(DefaultCategoriesTest, UnitCategories) {
  std::vector<std::string> builtIn;
  VUseTypes().GetValues(builtIn);
  // The raw list has 48 entries, but the registry below ends up with 46, because adding a value
  // that is already there has no effect.
  EXPECT_EQ(builtIn.size(), 48u);

  VCategoryRegistry registry("unused.ini");
  VDefaultUnitCategories().Apply(registry);
  // Table names come back in the order they were added, unlike the values, which are sorted.
  EXPECT_EQ(registry.GetTableNames(), (Texts{"Tenant Covenant", "Guarantor Covenant", "Use Type"}));
  EXPECT_EQ(registry.GetValues("Use Type"), kSortedUseTypes);
  EXPECT_EQ(registry.GetValues("USE TYPE").size(), 46u);
  EXPECT_EQ(registry.GetValues("Tenant Covenant"), kSortedCovenants);
  EXPECT_EQ(registry.GetValues("Guarantor Covenant"), kSortedCovenants);
}

TEST(DefaultCategoriesTest, PropertyCategories) {
  VCategoryRegistry registry("unused.ini");
  VDefaultPropertyCategories().Apply(registry);
  EXPECT_EQ(registry.GetTableNames(), (Texts{"Region", "Sector"}));
  EXPECT_EQ(registry.GetValues("Region"),
            (Texts{"City", "East Midlands", "Eastern", "Inner London", "Mid-town", "North East",
                   "North West", "Northern Ireland", "Offshore UK", "Outer London", "Scotland",
                   "South East", "South West", "Wales", "West End", "West Midlands",
                   "Yorkshire and Humber"}));
  EXPECT_EQ(registry.GetValues("Sector"),
            (Texts{"Agricultural", "Car Park", "Car Park Space", "Industrial", "Office",
                   "Other Commercial", "Retail"}));
}

// Starts with two tables. "West End" is added before "City" on purpose, so that a result of City,
// West End shows the sorting at work.
class CategoryRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_.AddValue("Region", "West End");
    registry_.AddValue("Region", "City");
    registry_.AddValue("Sector", "Office");
  }
  VCategoryRegistry registry_{"unused.ini"};
};

TEST_F(CategoryRegistryTest, ValuesIgnoreLetterCase) {
  // Both the table and the value match existing ones apart from case, so nothing is added and the
  // first spelling "City" stays.
  registry_.AddValue("region", "city");
  EXPECT_EQ(registry_.GetValues("Region"), (Texts{"City", "West End"}));
  registry_.RenameValue("REGION", "Docklands", "Wales");  // no such value
  EXPECT_EQ(registry_.GetValues("Region"), (Texts{"City", "West End"}));
  registry_.RenameValue("Region", "west end", "Docklands");
  EXPECT_EQ(registry_.GetValues("Region"), (Texts{"City", "Docklands"}));
  // Renaming onto an existing value merges the two. The survivor keeps its own spelling, "City",
  // and does not take the new text "CITY".
  registry_.RenameValue("Region", "Docklands", "CITY");  // onto a value already there
  EXPECT_EQ(registry_.GetValues("Region"), (Texts{"City"}));
  registry_.DeleteValue("Region", "cItY");
  EXPECT_EQ(registry_.GetValues("Region"), Texts{});
  // A rename in an unknown table must do nothing; in particular it must not create the table, as
  // AddValue would.
  registry_.RenameValue("Nowhere", "City", "Wales");
  EXPECT_EQ(registry_.IndexOfTable("Nowhere"), -1);
}

TEST_F(CategoryRegistryTest, Tables) {
  registry_.AddValue("Tenure", "Freehold");  // a missing table is created at the end
  EXPECT_EQ(registry_.GetTableNames(), (Texts{"Region", "Sector", "Tenure"}));
  EXPECT_EQ(registry_.IndexOfTable("SECTOR"), 1);
  // Asking for an unknown table gives an empty list and does not create it, which the later list
  // of names confirms.
  EXPECT_EQ(registry_.GetValues("Unknown"), Texts{});
  // A renamed table keeps its position and its values: "Use" still comes before "Tenure" and still
  // holds "Office".
  registry_.RenameTable("sector", "Use");
  registry_.DeleteTable("REGION");
  registry_.DeleteTable("Unknown");
  EXPECT_EQ(registry_.GetTableNames(), (Texts{"Use", "Tenure"}));
  EXPECT_EQ(registry_.GetValues("use"), (Texts{"Office"}));
  // Deleting "Region" moved the later tables down, so "Tenure" went from index 2 to 1. An index
  // held across a deletion is therefore stale.
  EXPECT_EQ(registry_.GetTable(1).Name, "Tenure");
  EXPECT_THROW(registry_.GetTable(2), EVError);
}

TEST_F(CategoryRegistryTest, AssignCopiesDeeply) {
  VCategoryRegistry copy("other.ini");
  copy.AddValue("Stale", "x");
  // Assign replaces everything, including the file name, so a later save of the copy would go to
  // the source's file.
  copy.Assign(registry_);
  // Added to the source after the copy was made; if the two shared their tables, "Wales" would
  // show up in the copy below.
  registry_.AddValue("Region", "Wales");
  EXPECT_EQ(copy.FileName(), "unused.ini");
  EXPECT_EQ(copy.GetTableNames(), (Texts{"Region", "Sector"}));
  EXPECT_EQ(copy.GetValues("Region"), (Texts{"City", "West End"}));
  // Self-assignment must keep the contents. An Assign that cleared its target before copying would
  // empty the registry here.
  copy.Assign(copy);
  EXPECT_EQ(copy.GetValues("Region"), (Texts{"City", "West End"}));
}

TEST_F(CategoryRegistryTest, FillCategoryListOffersEveryCategoryOnce) {
  VCategoryList list;
  // The list already has this category in another spelling. Filling must recognise it, keep its
  // name and value, and append only "Sector" with a blank value.
  list.SetValue("region", "City");
  registry_.FillCategoryList(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetCategory(0).Name, "region");
  EXPECT_EQ(list.GetCategory(0).Value, "City");
  EXPECT_EQ(list.GetCategory(1).Name, "Sector");
  EXPECT_EQ(list.GetCategory(1).Value, "");
}

TEST(CategoryListTest, NamesIgnoreLetterCase) {
  VCategoryList list;
  list.SetValue("Region", "City");
  // Setting a value under another spelling replaces the value but keeps the name as first written,
  // "Region".
  list.SetValue("region", "West End");
  // Adding a category that exists is harmless: it neither makes a second entry nor blanks the
  // value "West End".
  list.AddCategory("REGION");
  list.AddCategory("Sector");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetCategory(0).Name, "Region");
  EXPECT_EQ(list.GetValue("rEgIoN"), "West End");
  EXPECT_EQ(list.GetValue("Use Type"), "");
  // GetValue gives an empty string both for a blank value and for a missing category; Find is the
  // way to tell the two apart.
  EXPECT_EQ(list.Find("Use Type"), nullptr);
  EXPECT_THROW(list.GetCategory(2), EVError);

  VCategoryList copy;
  copy.SetValue("Old", "x");
  // Assign drops what the target held and copies the entries, so neither "Old" nor the source's
  // later change to "Wales" is seen in the copy.
  copy.Assign(list);
  list.SetValue("Region", "Wales");
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetValue("Region"), "West End");
  EXPECT_EQ(copy.Find("Old"), nullptr);
}

TEST(CategoryGroupTest, GroupsByValueIgnoringCase) {
  // Builds a one-category list. The caller dereferences a temporary, so the list is destroyed at
  // the end of each Add statement and the group has to keep its own copy of the name.
  const auto unit = [](std::string_view region) {
    auto list = std::make_unique<VCategoryList>();
    list->SetValue("Region", region);
    return list;
  };
  VCategoryGroup group;
  group.Add(*unit("London"), "Region", 100);
  group.Add(*unit("Wales"), "region", 20);
  group.Add(*unit("LONDON"), "Region", 50);
  group.Add(*unit(""), "Region", 7);        // no value: left out
  group.Add(*unit("London"), "Sector", 3);  // no such category: left out
  ASSERT_EQ(group.Count(), 2);
  // The group takes the spelling and position of the first member seen. "LONDON" joins it, giving
  // 100 + 50 = 150.
  EXPECT_EQ(group.GetName(0), "London");
  EXPECT_EQ(group.GetAmount(0), 150);
  EXPECT_EQ(group.GetName(1), "Wales");
  EXPECT_EQ(group.GetAmount(1), 20);
  // 150 + 20. The 7 and the 3 that were left out must not turn up in the total either.
  EXPECT_EQ(group.Total(), 170);
  EXPECT_THROW(group.GetAmount(2), EVError);
}

class CategoryFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Must stay declared after folder_, since members are initialised in order of declaration and
  // this one asks the folder for a path.
  std::string fileName_ = folder_.PathOf("UnitCategories.ini");
};

TEST_F(CategoryFileTest, SaveAndReloadGiveTheSameTables) {
  VCategoryRegistry registry(fileName_);
  VDefaultUnitCategories().Apply(registry);
  // The outer spaces are part of the value and must survive the file, although INI text is
  // commonly trimmed.
  registry.AddValue("Use Type", " Padded ");
  registry.SaveToFile();

  const IniFile ini(fileName_);
  // The section ":Names" lists the tables, one numbered key for each, and each table's values sit
  // in a section bearing its name.
  EXPECT_EQ(ini.ReadSection(":Names"), (Texts{"Section1", "Section2", "Section3"}));
  // The padded value comes first because a space sorts before letters, so it is written as Value1.
  EXPECT_EQ(ini.ReadString("Use Type", "Value1", ""), " Padded ");

  VCategoryRegistry reloaded(fileName_);
  ASSERT_TRUE(reloaded.LoadFromFile());
  ASSERT_EQ(reloaded.GetTableNames(), registry.GetTableNames());
  for (const std::string& name : registry.GetTableNames()) {
    EXPECT_EQ(reloaded.GetValues(name), registry.GetValues(name)) << name;
  }
  // 46 built-in use types plus the padded one.
  EXPECT_EQ(reloaded.GetValues("Use Type").size(), 47u);
}

TEST_F(CategoryFileTest, LoadReadsValuesWhateverTheKeysAreCalled) {
  // Only the order and the values of the keys count. Blank entries such as Section3 and Value3 are
  // skipped, "CITY" repeats "city" and is dropped, and [Unlisted] is ignored because ":Names" does
  // not mention it.
  WriteText(fileName_,
            "[:Names]\r\nSection1=Region\r\nanything=Tenure\r\nSection3=\r\n"
            "[Region]\r\nValue9=West End\r\nx=city\r\nValue3=\r\ny=CITY\r\n"
            "[Unlisted]\r\nValue1=Ignored\r\n");
  VCategoryRegistry registry(fileName_);
  registry.AddValue("Stale", "x");
  ASSERT_TRUE(registry.LoadFromFile());
  // A successful load replaces the tables already in memory, so "Stale" is gone.
  EXPECT_EQ(registry.GetTableNames(), (Texts{"Region", "Tenure"}));
  EXPECT_EQ(registry.GetValues("Region"), (Texts{"city", "West End"}));
  EXPECT_EQ(registry.GetValues("Tenure"), Texts{});  // listed, without a section
}

TEST_F(CategoryFileTest, MissingFileLeavesTheRegistryAlone) {
  RecordingNotifier notifier;
  VCategoryRegistry registry(fileName_);
  registry.AddValue("Region", "City");
  // False here only means that nothing was loaded. An absent file is a normal first start, so no
  // error is reported and the existing values stay.
  EXPECT_FALSE(registry.LoadFromFile());
  EXPECT_EQ(registry.GetValues("Region"), (Texts{"City"}));
  EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(CategoryFileTest, DeletedTablesAreNotReadBack) {
  VCategoryRegistry registry(fileName_);
  VDefaultPropertyCategories().Apply(registry);
  registry.SaveToFile();
  registry.DeleteTable("Region");
  // The second save goes to a file that still lists "Region". If old entries were merely added to,
  // the deleted table would return on the next load.
  registry.SaveToFile();

  VCategoryRegistry reloaded(fileName_);
  ASSERT_TRUE(reloaded.LoadFromFile());
  EXPECT_EQ(reloaded.GetTableNames(), (Texts{"Sector"}));
}

TEST_F(CategoryFileTest, DamagedFileFallsBackToTheBuiltInCategories) {
  // The s suffix makes a std::string of the full length. Passed as a plain literal, the text would
  // end at the embedded NUL and the damage would be lost.
  const std::string damaged = "[:Names]\nSection1=Re\0gion\n"s;
  WriteText(fileName_, damaged);
  RecordingNotifier notifier;
  VCategoryRegistry registry(fileName_);
  // As the options do when a registry cannot be loaded.
  if (!registry.LoadFromFile()) VDefaultUnitCategories().Apply(registry);
  EXPECT_EQ(registry.GetValues("Use Type"), kSortedUseTypes);
  // Unlike a missing file, a damaged one is reported, once, and the message names the file.
  ASSERT_EQ(notifier.errors.size(), 1u);
  EXPECT_NE(notifier.errors[0].find(fileName_), std::string::npos) << notifier.errors[0];
  // Saving must not replace a file that could not be read.
  EXPECT_THROW(registry.SaveToFile(), EVError);
  EXPECT_EQ(ReadText(fileName_), damaged);
}

TEST_F(CategoryFileTest, AFileThatCannotBeLookedAtIsReportedAndNotLoaded) {
  // Runs the same checks for each way of blocking the path. Notifier and registry are made afresh
  // in the loop, so reports from one case cannot count in the next.
  for (const BlockedFile& c :
       BlockedFiles(folder_.Path(), "UnitCategories.ini", "not a regular file")) {
    SCOPED_TRACE(c.what);
    const Obstacle obstacle(c);
    RecordingNotifier notifier;
    VCategoryRegistry registry(c.file.string());
    registry.AddValue("Region", "City");
    // False makes the options fill in the built-in categories.
    EXPECT_FALSE(registry.LoadFromFile());
    // A failed load must leave the tables as they were; clearing them before the file is known to
    // be readable would lose "Region".
    EXPECT_EQ(registry.GetTableNames(), Texts{"Region"});
    ExpectReported(notifier.errors, c);
  }
}

TEST_F(CategoryFileTest, TableNamedLikeTheListOfNamesIsRefused) {
  VCategoryRegistry registry(fileName_);
  VDefaultPropertyCategories().Apply(registry);
  registry.SaveToFile();
  const std::string before = ReadText(fileName_);
  // The registry accepts the name, and the refusal comes only on saving: ignoring case it equals
  // ":Names", so its values would land in the section that lists the tables.
  registry.AddValue(":names", "x");
  EXPECT_THROW(registry.SaveToFile(), EVError);
  // The check has to come before any writing, so that a refused save leaves the earlier file byte
  // for byte the same.
  EXPECT_EQ(ReadText(fileName_), before);
}

}  // namespace
}  // namespace brantor
