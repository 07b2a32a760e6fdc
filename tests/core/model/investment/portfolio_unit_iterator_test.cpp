/*
 * Checks that a portfolio's unit iterator yields only included units of included properties, in
 * the order they were added. The helpers build small portfolios, and Walk joins the unit names it
 * meets so that one string shows both choice and order. The error texts tell whether the iterator
 * lacked a property or only a unit within one.
 */
#include "core/model/investment/portfolio_unit_iterator.h"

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

VProperty& AddProperty(VPortfolio& portfolio, bool include = true) {
  VProperty& property = portfolio.Properties.AddProperty();
  property.Include = include;
  return property;
}

void AddNamedUnit(VProperty& property, const char* name, bool include = true) {
  AddUnit(property, {.Include = include}).Name = name;
}

std::string Walk(VUnitIterator& units) {
  std::string names;
  for (units.First(); !units.IsDone(); units.Next()) names += units.GetUnit().Name;
  return names;
}

TEST(PortfolioUnitIteratorTest, WalksIncludedUnitsOfIncludedProperties) {
  VPortfolio portfolio;
  // The first property has only an excluded unit and the next has none, so First() must move on to
  // the third property to reach "b".
  AddNamedUnit(AddProperty(portfolio), "a", false);
  AddProperty(portfolio);
  VProperty& second = AddProperty(portfolio);
  AddNamedUnit(second, "b");
  AddNamedUnit(second, "c", false);
  AddNamedUnit(second, "d");
  AddNamedUnit(AddProperty(portfolio, false), "e");
  AddNamedUnit(AddProperty(portfolio), "f");
  AddProperty(portfolio);

  std::unique_ptr<VUnitIterator> units = portfolio.CreateUnitIterator();
  EXPECT_EQ(Walk(*units), "bdf");
  // First() rewinds, so the same iterator can be walked again with the same result.
  EXPECT_EQ(Walk(*units), "bdf");
  units->Next();
  EXPECT_TRUE(units->IsDone());
  // The last property opened had no unit.
  ExpectError([&units] { units->GetUnit(); }, "No current unit in TPropertyUnitIterator.GetUnit");
}

TEST(PortfolioUnitIteratorTest, WithoutAPropertyOpenedThereIsNoUnit) {
  VPortfolio portfolio;
  // The only property is excluded, so even First() opens none and the error names the portfolio
  // iterator, unlike in the test above.
  AddNamedUnit(AddProperty(portfolio, false), "a");
  std::unique_ptr<VUnitIterator> units = portfolio.CreateUnitIterator();
  const auto getUnit = [&units] { units->GetUnit(); };
  ExpectError(getUnit, "No current property in VPortfolioUnitIterator.GetUnit");
  units->First();
  EXPECT_TRUE(units->IsDone());
  ExpectError(getUnit, "No current property in VPortfolioUnitIterator.GetUnit");
}

}  // namespace
}  // namespace brantor
