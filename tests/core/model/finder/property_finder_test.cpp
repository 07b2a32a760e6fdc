/*
 * Runs criteria over a portfolio's property list and checks which properties are found and which
 * field names can be searched. The fixture fills a master portfolio with five properties; the
 * finder reads that list and puts pointers to the matches in a second list, which Find joins into
 * a string of names. One-letter names let a single string show both the matches and their order.
 */
#include "core/model/finder/property_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/finder/criteria.h"
#include "core/model/investment/portfolio.h"

namespace brantor {
namespace {

// Properties named by letter, each with the given Region (none when empty) and reference.
class PropertyFinderTest : public ::testing::Test {
 protected:
  PropertyFinderTest() {
    const struct {
      const char* name;
      const char* region;
      const char* ref;
    } properties[] = {{"a", "london", "R1"},
                      {"b", "SOUTH EAST", "R2"},
                      {"c", "East London", "X3"},
                      {"d", "", "R4"},
                      {"e", "Scotland", "r5"}};
    for (const auto& p : properties) {
      VProperty& property = master_.Properties.AddProperty();
      property.Name = p.name;
      property.Ref = p.ref;
      if (*p.region != '\0') property.Categories.SetValue("Region", p.region);
    }
  }

  std::string Find(const VCriteria& criteria) {
    // The same result list serves every call, so a find that failed to empty it first would show
    // earlier names again.
    finder_.Find(criteria, found_);
    std::string names;
    for (const VProperty* property : found_.Items()) names += property->Name;
    return names;
  }

  VPortfolio master_;
  // Built from master_'s list, so it has to be declared after master_: members are initialised in
  // declaration order.
  VPropertyFinder finder_{master_.Properties};
  VPropertyList found_{nullptr, false};
};

TEST_F(PropertyFinderTest, FindsInListOrder) {
  const struct {
    const char* field;
    const char* operation;
    const char* expr;
    std::string found;
  } cases[] = {
      {"Region", "equals", "London, South East", "ab"},
      {"REGION", "contains", "london", "ac"},
      {"Region", "equals", "", "abcde"},
      {"Region", "sounds like", "London", "abcde"},
      {"name", "equals", "e,a", "ae"},
      {"Ref", "starts with", "r", "abde"},
      {"Sector", "equals", "Office", ""},
  };
  // Results follow the property list and not the expression, so "e,a" finds "ae". An empty
  // expression or an unknown operation keeps all five, including d, which has no Region. "r" finds
  // r5 as well as R1, R2 and R4 because case is ignored, and leaves out X3.
  for (const auto& c : cases) {
    VCriteria criteria;
    criteria.Add(c.field, c.operation, c.expr);
    EXPECT_EQ(Find(criteria), c.found) << c.field << " " << c.operation << " " << c.expr;
  }
  EXPECT_EQ(Find(VCriteria()), "abcde");
  // Finding again replaces what was found, and frees nothing.
  EXPECT_EQ(master_.Properties.GetCount(), 5);
}

TEST_F(PropertyFinderTest, FieldNamesAreSortedIgnoringCaseOnce) {
  master_.Properties.GetItem(0)->Categories.SetValue("Sector", "Office");
  master_.Properties.GetItem(1)->Categories.SetValue("sector", "Retail");
  master_.Properties.GetItem(2)->Categories.SetValue("NAME", "duplicate of Name");
  // Sector and sector merge under the spelling met first, and the category NAME gives way to the
  // built-in Name.
  EXPECT_EQ(finder_.GetFieldNames(), (std::vector<std::string>{"Name", "Ref", "Region", "Sector"}));

  VPortfolio empty;
  // Name and Ref are offered even when there are no properties to collect categories from.
  EXPECT_EQ(VPropertyFinder(empty.Properties).GetFieldNames(),
            (std::vector<std::string>{"Name", "Ref"}));
}

// A plain character comparison would put region after Sector, since lower-case letters follow
// upper-case ones in ASCII.
TEST(PropertyFinderFieldNames, LowerCaseSortsAmongUpperCase) {
  VPortfolio master;
  master.Properties.AddProperty().Categories.SetValue("Sector", "Office");
  master.Properties.AddProperty().Categories.SetValue("region", "London");
  EXPECT_EQ(VPropertyFinder(master.Properties).GetFieldNames(),
            (std::vector<std::string>{"Name", "Ref", "region", "Sector"}));
}

}  // namespace
}  // namespace brantor
