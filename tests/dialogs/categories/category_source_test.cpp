// The category grid source: a category list in two columns, edited in place.
#include "dialogs/categories/category_source.h"

#include <gtest/gtest.h>

#include "core/settings/category_list.h"
#include "core/settings/category_registry.h"

namespace brantor {
namespace {

// Two categories in a list that the source edits in place. The change handler is attached after
// the list is set, so the count covers only what a test does itself.
class CategorySource : public ::testing::Test {
 protected:
  CategorySource() {
    list.SetValue("Region", "North");
    list.SetValue("Use", "Retail");
    source.SetCategories(&list);
    source.OnChange = [this](TGridDataSource&) { ++changes; };
  }

  // Declared before the source, which is given its address, so the list outlives it.
  VCategoryList list;
  TdsCategory source;
  int changes = 0;
};

TEST_F(CategorySource, ShowsNamesAndValuesAndNothingWithoutAList) {
  EXPECT_EQ(source.RecordCount(), 2);
  EXPECT_EQ(source.GetValue(1, TdsCategory::kName).toString(), "Use");
  EXPECT_EQ(source.GetValue(1, TdsCategory::kValue).toString(), "Retail");
  // Column 2 lies past the name and value columns and reads as an invalid QVariant.
  EXPECT_FALSE(source.GetValue(1, 2).isValid());
  source.SetCategories(nullptr);
  EXPECT_EQ(source.RecordCount(), 0);
}

TEST_F(CategorySource, EditsGoIntoTheListAndACleardCellStoresNothing) {
  source.SetValue(0, TdsCategory::kValue, "South");
  source.SetValue(1, TdsCategory::kValue, QVariant());
  // Renaming keeps the row and its emptied value: "Sector" is found with "" and "Use" is gone.
  source.SetValue(1, TdsCategory::kName, "Sector");
  EXPECT_EQ(list.GetValue("Region"), "South");
  EXPECT_EQ(list.GetValue("Sector"), "");
  EXPECT_EQ(list.Find("Use"), nullptr);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(source.Modified);
}

TEST_F(CategorySource, AppendInsertAndDeleteChangeTheListAndSaySo) {
  // Append returns the new row's index. The list then goes from Region, Use, blank to blank,
  // Region, Use, blank, and deleting row 2 removes "Use".
  EXPECT_EQ(source.Append(), 2);
  source.Insert(0);
  source.Delete(2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetCategory(0).Name, "");
  EXPECT_EQ(list.GetCategory(1).Name, "Region");
  EXPECT_EQ(list.GetCategory(2).Name, "");
  EXPECT_EQ(changes, 3);
}

TEST_F(CategorySource, TheValueCellOffersTheRegistrysValuesOfItsCategory) {
  VCategoryRegistry registry("PropertyCategories.ini");
  // The two spellings count as one category, and its values are offered in alphabetical order, not
  // in the order added.
  registry.AddValue("region", "West");
  registry.AddValue("Region", "East");
  source.SetRegistry(&registry);
  EXPECT_EQ(source.Suggestions(0, TdsCategory::kValue), (std::vector<std::string>{"East", "West"}));
  EXPECT_TRUE(source.Suggestions(1, TdsCategory::kValue).empty());
  EXPECT_TRUE(source.Suggestions(0, TdsCategory::kName).empty());
}

}  // namespace
}  // namespace brantor
