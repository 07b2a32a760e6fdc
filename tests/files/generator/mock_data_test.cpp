/*
 * Checks the generator that fills a model with numbered properties, units, categories, cap
 * profiles and dates. Its calls build on one another: properties come first, since units,
 * categories and profiles go onto the properties the model already holds. Where a value is drawn
 * at random, the tests collect what turned up over many properties and compare that set with the
 * values allowed.
 */
#include "files/generator/mock_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/model/investment/property_list.h"

namespace brantor {
namespace {

// Enough properties that every value a uniform draw can give turns up.
constexpr int kManyProperties = 60;

// Each test starts with an empty model and a generator with the same fixed seed, so its draws
// repeat from run to run and a check that every value turned up can't fail now and then.
class MockDataTest : public ::testing::Test {
 protected:
  VProperty& Property(int index) { return *model_.Portfolio.Properties.GetItem(index); }
  VUnit& Unit(int property, int index) { return *Property(property).Units.GetItem(index); }
  std::vector<VProperty*> Properties() {
    std::vector<VProperty*> properties;
    for (VProperty* property : model_.Portfolio.Properties.Items()) properties.push_back(property);
    return properties;
  }
  // The distinct unit counts of the properties.
  std::set<int> UnitCounts() {
    std::set<int> counts;
    for (VProperty* property : Properties()) counts.insert(property->Units.GetCount());
    return counts;
  }

  VModel model_;
  // Declared after model_, which it is built on: members are constructed in the order of their
  // declaration.
  VMockData mock_{model_, RandomSource(20100331)};
};

TEST_F(MockDataTest, PropertiesAreNumberedFromOneOnEveryCall) {
  mock_.AddProperties(3);
  mock_.AddProperties(3);
  ASSERT_EQ(model_.Portfolio.Properties.GetCount(), 6);
  const char* const names[] = {"Property 1", "Property 2", "Property 3"};
  const char* const refs[] = {"1", "2", "3"};
  for (int index = 0; index < 6; ++index) {
    // The second call starts again at 1, so index 3 is another "Property 1" with ref "1". Refs are
    // therefore not unique after two calls.
    EXPECT_EQ(Property(index).Name, names[index % 3]) << index;
    EXPECT_EQ(Property(index).Ref, refs[index % 3]) << index;
  }
}

TEST_F(MockDataTest, UnitCountsRunFromMinToBelowMax) {
  mock_.AddProperties(kManyProperties);
  mock_.AddUnits(2, 2);
  // A set with one element means that all 60 properties got 2 units. Max is otherwise excluded,
  // but a max equal to min still gives min.
  EXPECT_EQ(UnitCounts(), std::set<int>{2});

  // Units are added to those already there, so without this the first 60 properties would hold
  // their 2 units plus 2 to 4 more, and counts of 5 or 6 could appear.
  model_.Portfolio.Properties.Clear();
  mock_.AddProperties(kManyProperties);
  mock_.AddUnits(2, 5);
  EXPECT_EQ(UnitCounts(), (std::set<int>{2, 3, 4}));
}

// Max below min is left open: such a call gives every property min units.
TEST_F(MockDataTest, MaxBelowMinGivesMinUnits) {
  mock_.AddProperties(kManyProperties);
  mock_.AddUnits(3, 1);
  EXPECT_EQ(UnitCounts(), std::set<int>{3});
}

TEST_F(MockDataTest, UnitsAreReferencedByPropertyAndTenantsCountedAcrossProperties) {
  mock_.AddProperties(2);
  mock_.AddUnits(2, 2);
  struct Expected {
    // The indexes count from zero and the refs from one: property 1, unit 0 has the ref "2_1".
    int property;
    int unit;
    const char* name;
    const char* ref;
    const char* tenant;
  };
  const Expected units[] = {
      {0, 0, "Unit 1", "1_1", "Tenant 1"},
      {0, 1, "Unit 2", "1_2", "Tenant 2"},
      {1, 0, "Unit 1", "2_1", "Tenant 3"},
      {1, 1, "Unit 2", "2_2", "Tenant 4"},
  };
  for (const Expected& e : units) {
    const VUnit& unit = Unit(e.property, e.unit);
    EXPECT_EQ(unit.Name, e.name);
    EXPECT_EQ(unit.Ref, e.ref);
    EXPECT_EQ(unit.Tenant, e.tenant);
    EXPECT_EQ(unit.Lease.StartDate, EncodeDate(1990, 1, 1)) << e.ref;
    EXPECT_EQ(unit.Lease.ExpiryDate, EncodeDate(2029, 12, 31)) << e.ref;
    EXPECT_EQ(unit.NextReviewDate, EncodeDate(2010, 1, 1)) << e.ref;
    // Raw money counts ten-thousandths, and the digit separator stands where the decimal point
    // would: 100000'0000 is 100,000.0000.
    EXPECT_EQ(unit.CurrentRent, Money::FromRaw(100000'0000)) << e.ref;
    EXPECT_EQ(unit.ERV.Value, 200000) << e.ref;
  }

  // A second call numbers units and tenants afresh, after the units already there.
  mock_.AddUnits(1, 1);
  EXPECT_EQ(Unit(1, 2).Name, "Unit 1");
  // The same ref as the property's first unit, Unit(1, 0), so a repeated call leaves duplicate
  // unit refs. The tenant is number 2 because this call gave property 0 the first one.
  EXPECT_EQ(Unit(1, 2).Ref, "2_1");
  EXPECT_EQ(Unit(1, 2).Tenant, "Tenant 2");
}

TEST_F(MockDataTest, RentsRiseToTheLastDecimalOfMoney) {
  mock_.AddProperties(2);
  mock_.AddUnits(1, 1);
  // 12,345.6789 x 1.1 = 13,580.24679, which rounds up, not down, at the fourth decimal.
  Unit(1, 0).CurrentRent = Money::FromRaw(12345'6789);
  mock_.IncreaseRents(10);
  EXPECT_EQ(Unit(0, 0).CurrentRent, Money::FromRaw(110000'0000));  // 100,000 x 1.1
  // The ERV is a floating-point value and is compared with a tolerance, while the rents are exact
  // to the fourth decimal.
  EXPECT_NEAR(Unit(0, 0).ERV.Value, 220000, 1e-6);                 // 200,000 x 1.1
  EXPECT_EQ(Unit(1, 0).CurrentRent, Money::FromRaw(13580'2468));
}

// A line that starts with a colon opens a category, and the lines up to the next such line are the
// values it may take. Each property gets one of those values for each category.
TEST_F(MockDataTest, CategoryLinesApplyBlockByBlock) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // Each category every property has, with the values it may take.
    std::vector<std::pair<std::string, std::set<std::string>>> categories;
  };
  const Case cases[] = {
      {"two blocks",
       {":Region", "North", "South", ":Sector", "Retail"},
       {{"Region", {"North", "South"}}, {"Sector", {"Retail"}}}},
      {"lines trimmed, blank lines skipped",
       {"", "  :Region  ", "   ", "\tNorth  "},
       {{"Region", {"North"}}}},
      {"the name kept as it follows the colon", {": Use", "Shop"}, {{" Use", {"Shop"}}}},
      {"a category without values applies nothing",
       {":Empty", ":Region", "North", ":Last"},
       {{"Region", {"North"}}}},
      {"a later block of the same name wins",
       {":Region", "North", ":Region", "South"},
       {{"Region", {"South"}}}},
      {"a value before any category aborts everything",
       {"North", ":Region", "South", ":Sector", "Retail"},
       {}},
      {"no lines", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh properties for each case, so that categories set by an earlier case can't be counted
    // in this one.
    model_.Portfolio.Properties.Clear();
    mock_.AddProperties(kManyProperties);
    mock_.AddCategories(c.lines);
    std::vector<std::set<std::string>> seen(c.categories.size());
    for (VProperty* property : Properties()) {
      // Rules out categories beyond the expected ones. For the cases that expect none it is the
      // only check, as the loops over the categories then have nothing to run through.
      ASSERT_EQ(property->Categories.Count(), static_cast<int>(c.categories.size()));
      for (std::size_t i = 0; i < c.categories.size(); ++i) {
        const VCategory* category = property->Categories.Find(c.categories[i].first);
        ASSERT_NE(category, nullptr) << c.categories[i].first;
        seen[i].insert(category->Value);
      }
    }
    // Every value is drawn for some property, and nothing else is.
    for (std::size_t i = 0; i < c.categories.size(); ++i) {
      EXPECT_EQ(seen[i], c.categories[i].second) << c.categories[i].first;
    }
  }
}

TEST_F(MockDataTest, UnitsTakeTheirPropertysProfilesAtRandom) {
  mock_.AddProperties(kManyProperties);
  mock_.AddUnits(3, 3);
  mock_.SetCapProfiles({{"Prime", 5, 6, 8}, {"Secondary", 7, 8, 10}});
  // A property without profiles leaves its units on their own rates.
  Property(0).CapProfiles.Clear();
  mock_.AssignCapProfiles();

  for (const VUnit* unit : Property(0).Units.Items()) EXPECT_TRUE(unit->CapProfileRef.UsesLocal());
  std::set<std::string> used;
  for (VProperty* property : Properties()) {
    // Left out because its units use their own rates. The other 59 properties with 3 units each
    // give 177 draws between the two profiles.
    if (property == &Property(0)) continue;
    for (VUnit* unit : property->Units.Items()) {
      const VCapProfile& profile = unit->GetCapProfile();
      // Every property has profiles of the same names, so the name alone would not show that a
      // unit took one from its own property's list.
      EXPECT_EQ(profile.OwnerList, &property->CapProfiles);
      used.insert(profile.Name);
    }
  }
  EXPECT_EQ(used, (std::set<std::string>{"Prime", "Secondary"}));
}

TEST_F(MockDataTest, CapProfilesReplaceEveryPropertysOwn) {
  mock_.AddProperties(2);
  mock_.SetCapProfiles({{"Old", 9, 9, 9}});
  mock_.SetCapProfiles({{"Prime", 5, 6, 8}, {"Secondary", 7, 8.5, 10.25}});
  for (VProperty* property : Properties()) {
    // Two and not three: "Old" from the first call is gone.
    ASSERT_EQ(property->CapProfiles.GetCount(), 2);
    const VCapProfile& secondary = *property->CapProfiles.GetProfile(1);
    EXPECT_EQ(property->CapProfiles.GetProfile(0)->Name, "Prime");
    EXPECT_EQ(secondary.Name, "Secondary");
    EXPECT_EQ(secondary.Rate1.Value, 7);
    EXPECT_EQ(secondary.Rate2.Value, 8.5);
    EXPECT_EQ(secondary.ExcessRate.Value, 10.25);
  }
}

TEST_F(MockDataTest, ValuationDateSetsPortfolioPropertiesAndFiveYearDCFs) {
  mock_.AddProperties(2);
  const TDateTime date = EncodeDate(2010, 3, 31);
  mock_.SetValuationDate(date);
  EXPECT_EQ(model_.Portfolio.Date, date);
  EXPECT_EQ(model_.Portfolio.DCF->StartDate, date);
  for (VProperty* property : Properties()) {
    EXPECT_EQ(property->Date, date);
    EXPECT_EQ(property->DCF->StartDate, date);
    // Five years to the day after the valuation date, 31 March 2010. For the portfolio's own DCF
    // only the start date is checked.
    EXPECT_EQ(property->DCF->ExitDate, EncodeDate(2015, 3, 31));
  }
}

TEST_F(MockDataTest, TheSameSeedGeneratesTheSamePortfolio) {
  VModel other;
  VMockData again(other, RandomSource(20100331));
  // Each generator has a model and a random source of its own, so the second run repeats the first
  // one's draws instead of carrying on from them.
  for (VMockData* mock : {&mock_, &again}) {
    mock->AddProperties(kManyProperties);
    // Counts can be anything from 1 to 29, which makes it very unlikely that 60 of them agree by
    // chance.
    mock->AddUnits(1, 30);
  }
  for (int index = 0; index < kManyProperties; ++index) {
    EXPECT_EQ(other.Portfolio.Properties.GetItem(index)->Units.GetCount(),
              Property(index).Units.GetCount());
  }
}

}  // namespace
}  // namespace brantor
