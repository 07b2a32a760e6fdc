/*
 * Checks the registry that finds properties and units by key. Check walks a portfolio, files each
 * property and unit under its trimmed name or reference as the options choose, and logs the keys
 * that are missing or repeated. Objects from another portfolio can then be added, but a key
 * already taken keeps its first object. The registry returns the addresses of the objects
 * themselves, so the portfolios must outlive the lookups.
 */
#include "core/model/data_source/data_source_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"

namespace brantor {
namespace {

VProperty& AddProperty(VPortfolio& portfolio, const std::string& name, const std::string& ref) {
  VProperty& property = portfolio.Properties.AddProperty();
  property.Name = name;
  property.Ref = ref;
  return property;
}

VUnit& AddUnit(VProperty& property, const std::string& name, const std::string& ref) {
  // The list takes ownership from the released pointer, and the unit stays reachable through it
  // for the name and reference set below.
  VUnit* unit = property.Units.NewUnit().release();
  property.Units.Add(unit);
  unit->Name = name;
  unit->Ref = ref;
  return *unit;
}

// The options and the log are declared before the registry because it is built from them. It sees
// later changes to options_, which the tests use to switch keys between two checks.
class DataSourceRegistryTest : public ::testing::Test {
 protected:
  VDataSourceOptions options_;
  VErrorLog errors_;
  VDataSourceRegistry registry_{options_, errors_};
  VPortfolio portfolio_;
};

TEST_F(DataSourceRegistryTest, RegistersTrimmedKeysOfPropertiesAndOfUnitsAcrossProperties) {
  VProperty& alpha = AddProperty(portfolio_, "Alpha", " P1 ");
  VUnit& shop = AddUnit(alpha, "Shop 1", "U1");
  VProperty& beta = AddProperty(portfolio_, "Beta", "P2");
  VUnit& office = AddUnit(beta, "Office", "U2");

  EXPECT_TRUE(registry_.Check(portfolio_, "Model"));
  EXPECT_EQ(errors_.ErrorCount, 0);
  EXPECT_EQ(registry_.FindProperty("P1"), &alpha);
  EXPECT_EQ(registry_.FindProperty("P2"), &beta);
  // Keys are case-sensitive, so p2 does not match P2.
  EXPECT_EQ(registry_.FindProperty("p2"), nullptr);
  // The reference is the key by default, so the name finds nothing until the options change below.
  EXPECT_EQ(registry_.FindProperty("Alpha"), nullptr);
  EXPECT_EQ(registry_.FindUnit("U1"), &shop);
  EXPECT_EQ(registry_.FindUnit("U2"), &office);

  options_.PropertyRef = TDataSourceKey::Name;
  options_.UnitRef = TDataSourceKey::Name;
  EXPECT_TRUE(registry_.Check(portfolio_, "Model"));
  EXPECT_EQ(registry_.FindProperty("P1"), nullptr);  // checked afresh
  EXPECT_EQ(registry_.FindProperty("Alpha"), &alpha);
  EXPECT_EQ(registry_.FindUnit("Shop 1"), &shop);
}

TEST_F(DataSourceRegistryTest, ListsEveryMissingOrRepeatedKeyAndSkipsUnitsOfUnmatchedProperties) {
  VProperty& alpha = AddProperty(portfolio_, "Alpha", "P1");
  AddUnit(alpha, "Shop 1", "U1");
  AddUnit(alpha, "Shop 2", "  ");
  VProperty& beta = AddProperty(portfolio_, "Beta", "P2");
  AddUnit(beta, "Office", "U1");  // unit keys are one table for the portfolio
  VProperty& again = AddProperty(portfolio_, "Alpha again", "P1");
  // This unit has no reference and the one under the blank property repeats U1, yet neither is
  // reported, because the units of a property that failed its own check are not visited.
  AddUnit(again, "Skipped", "");
  VProperty& blank = AddProperty(portfolio_, "Blank", "");
  AddUnit(blank, "Skipped too", "U1");

  EXPECT_FALSE(registry_.Check(portfolio_, "Estate.pie"));
  // The four are the blank unit in Alpha, the second U1 in Beta, the second P1 and the property
  // without a reference.
  EXPECT_EQ(errors_.ErrorCount, 4);
  // Messages quote the reference as typed, so the two blanks of Shop 2 remain in the text although
  // the key was trimmed to nothing.
  EXPECT_EQ(errors_.Lines,
            (std::vector<std::string>{
                "ERROR in Estate.pie: Missing Unit Reference (Name: Shop 2 -- Ref:    in Property "
                "Name: Alpha -- Ref: P1)",
                "ERROR in Estate.pie: Duplicate Unit Reference (Name: Office -- Ref: U1 in "
                "Property Name: Beta -- Ref: P2)",
                "ERROR in Estate.pie: Duplicate Property Reference (Name: Alpha again -- Ref: P1)",
                "ERROR in Estate.pie: Missing Property Reference (Name: Blank -- Ref: )",
            }));
}

TEST_F(DataSourceRegistryTest, AddedObjectsAreFoundWithoutReplacingRegisteredOnes) {
  VProperty& alpha = AddProperty(portfolio_, "Alpha", "P1");
  VUnit& shop = AddUnit(alpha, "Shop 1", "U1");
  ASSERT_TRUE(registry_.Check(portfolio_, "Model"));

  VPortfolio file;
  VProperty& gamma = AddProperty(file, "Gamma", "P3");
  VUnit& kiosk = AddUnit(gamma, "Kiosk", "U3");
  VUnit& clash = AddUnit(gamma, "Clash", "U1");
  VProperty& alphaCopy = AddProperty(file, "Alpha copy", "P1");
  // Adding a property registers its units as well, which is how U3 is found below without a call
  // of its own.
  registry_.AddProperty(gamma);
  registry_.AddProperty(alphaCopy);
  // Alpha was registered before this unit existed, so the unit has to be added by itself.
  VUnit& stall = AddUnit(alpha, "Stall", "U4");
  registry_.AddUnit(stall);
  registry_.AddUnit(clash);

  EXPECT_EQ(registry_.FindProperty("P3"), &gamma);
  EXPECT_EQ(registry_.FindProperty("P1"), &alpha);
  EXPECT_EQ(registry_.FindUnit("U3"), &kiosk);
  // Clash also carries U1 and was offered twice, through its property and directly, but Shop 1 had
  // the key first.
  EXPECT_EQ(registry_.FindUnit("U1"), &shop);
  EXPECT_EQ(registry_.FindUnit("U4"), &stall);

  registry_.Clear();
  EXPECT_EQ(registry_.FindProperty("P1"), nullptr);
  EXPECT_EQ(registry_.FindUnit("U3"), nullptr);
}

}  // namespace
}  // namespace brantor
