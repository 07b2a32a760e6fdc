/*
 * Checks a property's texts, lookup by Ref, copying of details, figures over its units, and its
 * unit iterator. Most tests use a property that stands alone; the lookup needs a portfolio's list.
 * Units are added with only the facts a test cares about, and those with Include set to false must
 * drop out of the sums and the walk alike.
 */
#include "core/model/investment/property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/investment/portfolio.h"
#include "support/expect_error.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;
using testing::ExpectError;

TEST(PropertyTest, FullAddressJoinsThePartsThatAreSet) {
  VProperty property;
  EXPECT_EQ(property.GetFullAddress(), "");
  property.Name = "Exchange House";
  property.Address.Country = "England";
  EXPECT_EQ(property.GetFullAddress(), "Exchange House, England");
  // Clearing the first two parts lets the same property show a join that starts at the street;
  // parts left empty add no separator.
  property.Name.clear();
  property.Address.Country.clear();
  property.Address.Street = "1 High St";
  property.Address.Town = "Leeds";
  property.Address.PostCode = "LS1 1AA";
  EXPECT_EQ(property.GetFullAddress(), "1 High St, Leeds, LS1 1AA");
}

TEST(PropertyTest, AreaUnitTexts) {
  const struct {
    TAreaUnit unit;
    std::string text;
  } cases[] = {{TAreaUnit::Feet, "sq. ft"},
               {TAreaUnit::Metres, "sq. m"},
               {TAreaUnit::Acres, "acre"},
               {TAreaUnit::Hectares, "hectare"},
               {static_cast<TAreaUnit>(7), ""}};
  VProperty property;
  for (const auto& c : cases) {
    property.Dimensions = c.unit;
    // The value cast from 7 has no text of its own and gives an empty string rather than an error.
    EXPECT_EQ(property.GetAreaUnitText(), c.text);
  }
}

TEST(PropertyTest, FindByRefIgnoresCase) {
  VPortfolio portfolio;
  portfolio.Properties.AddProperty().Ref = "XY9";
  VProperty& wanted = portfolio.Properties.AddProperty();
  wanted.Ref = "AB1";
  EXPECT_EQ(portfolio.Properties.FindByRef("ab1"), &wanted);
  // The whole Ref must match: "ab" is only the start of "AB1", so the result is null.
  EXPECT_EQ(portfolio.Properties.FindByRef("ab"), nullptr);

  // NewProperty hands the property to the caller with its owner already set but does not list it,
  // so the count stays at 2.
  std::unique_ptr<VProperty> fresh = portfolio.Properties.NewProperty();
  EXPECT_EQ(fresh->GetOwner(), &portfolio);
  EXPECT_EQ(portfolio.Properties.GetCount(), 2);
}

TEST(PropertyTest, AssignDetailsCopiesOnlyThePlainDetails) {
  VProperty source;
  source.Name = "Template";
  source.Date = EncodeDate(2011, 3, 31);
  source.Ref = "T1";
  source.Include = false;
  source.CurrencyCode = "EUR";
  source.Dimensions = TAreaUnit::Metres;
  source.Notes = "from the template";
  source.EquityShare = 40;
  source.VATRate = 20;
  source.Address.Town = "Bath";
  // Gives the source a unit, so that the count of 0 below proves units are not copied.
  AddUnit(source, {.ERV = 1000});

  VProperty property;
  property.AssignDetails(source);
  EXPECT_EQ(property.Name, "Template");
  EXPECT_EQ(property.Date, EncodeDate(2011, 3, 31));
  EXPECT_EQ(property.Ref, "T1");
  EXPECT_FALSE(property.Include);
  EXPECT_EQ(property.CurrencyCode, "EUR");
  EXPECT_EQ(property.Dimensions, TAreaUnit::Metres);
  EXPECT_EQ(property.Notes, "from the template");
  EXPECT_EQ(property.EquityShare, 40);
  // The VAT rate, the address and the units are left out of the copy, so the target keeps its
  // defaults here.
  EXPECT_EQ(property.VATRate, 0);
  EXPECT_EQ(property.Address.Town, "");
  EXPECT_EQ(property.Units.GetCount(), 0);
}

TEST(PropertyTest, ERVAreaAndUnitCountOfTheIncludedUnits) {
  VProperty property;
  property.EquityShare = 50;
  AddUnit(property, {.ERV = 10000, .Area = 1000});
  AddUnit(property, {.ERV = 7000, .Area = 600, .Include = false});
  AddUnit(property, {.ERV = 2500, .Area = 250});
  // The share scales totals only.
  EXPECT_DOUBLE_EQ(property.GetERV(), 12500);
  // 1000 + 250, without the excluded unit's 600; the 50% share would have made it 625.
  EXPECT_DOUBLE_EQ(property.GetArea(), 1250);
  EXPECT_EQ(property.GetUnitCount(), 2);
}

TEST(PropertyTest, UnitIteratorWalksTheIncludedUnits) {
  VProperty property;
  // Excluded units stand first, between and last, so First() and Next() must both skip, and the
  // walk must end although a unit still follows "d".
  AddUnit(property, {.Include = false}).Name = "a";
  AddUnit(property, {}).Name = "b";
  AddUnit(property, {.Include = false}).Name = "c";
  AddUnit(property, {}).Name = "d";
  AddUnit(property, {.Include = false}).Name = "e";
  std::unique_ptr<VUnitIterator> units = property.CreateUnitIterator();
  std::string names;
  for (units->First(); !units->IsDone(); units->Next()) names += units->GetUnit().Name;
  EXPECT_EQ(names, "bd");
  // Once done it stays done.
  units->Next();
  EXPECT_TRUE(units->IsDone());
  EXPECT_THROW(units->GetUnit(), EVError);
}

TEST(PropertyTest, UnitIteratorWithoutACurrentUnitRaises) {
  VProperty property;
  AddUnit(property, {.Include = false});
  std::unique_ptr<VUnitIterator> units = property.CreateUnitIterator();
  // Used before First() and again after it finds nothing; both states must raise the same error.
  const auto getUnit = [&units] { units->GetUnit(); };
  ExpectError(getUnit, "No current unit in TPropertyUnitIterator.GetUnit");
  units->First();
  EXPECT_TRUE(units->IsDone());
  ExpectError(getUnit, "No current unit in TPropertyUnitIterator.GetUnit");
}

}  // namespace
}  // namespace brantor
