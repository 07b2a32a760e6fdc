/*
 * Moves properties between portfolios, and a unit between properties, and checks that ownership
 * moves with them. A move hands over the object itself, so pointers taken beforehand stay usable,
 * and settings or currencies reached through the owner come from the new one. Several tests
 * destroy the source in an inner block before looking at what was moved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/investment/portfolio.h"
#include "core/model/investment/virtual_portfolio.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;

// Takes the base type so that it can list a selection as well as a real portfolio.
std::string Names(VCustomPortfolio& portfolio) {
  std::string names;
  for (const VProperty* property : portfolio.GetProperties().Items()) names += property->Name;
  return names;
}

VProperty& AddNamed(VPortfolio& portfolio, const char* name) {
  VProperty& property = portfolio.Properties.AddProperty();
  property.Name = name;
  return property;
}

TEST(PortfolioMovesTest, TakenPropertiesOutliveTheirTemporaryPortfolio) {
  VPortfolio master;
  master.ValuationSettings.TaxRate = 40;
  AddNamed(master, "m");
  VProperty* moved;
  {
    auto loaded = std::make_unique<VPortfolio>();
    for (const char* name : {"a", "b", "c"}) AddUnit(AddNamed(*loaded, name), {.ERV = 1000});
    // This is b, fetched before the move so that the same object can be checked once its first
    // portfolio is gone.
    moved = loaded->Properties.GetItem(1);
    master.TakeAllProperties(*loaded);
    EXPECT_EQ(loaded->Properties.GetCount(), 0);
  }
  // Taken properties are appended in their source order, after the master's own m.
  EXPECT_EQ(Names(master), "mabc");
  // Everything reached through the property's owner is the master portfolio's now.
  EXPECT_EQ(moved->GetOwner(), &master);
  EXPECT_EQ(&moved->GetValuationSettings(), &master.ValuationSettings);
  EXPECT_EQ(moved->GetValuationSettings().TaxRate, 40);
  EXPECT_EQ(moved->Units.GetItem(0)->GetProperty(), moved);
  EXPECT_EQ(moved->Units.GetItem(0)->GetCurrencyCode(), "GBP");
}

TEST(PortfolioMovesTest, TakePropertyIgnoresAPropertyTheSourceDoesNotList) {
  VPortfolio master;
  VPortfolio other;
  VProperty& stranger = AddNamed(other, "x");
  VPortfolio source;
  // The property belongs to other and source is empty, so the call must leave both alone.
  master.TakeProperty(source, stranger);
  EXPECT_EQ(master.Properties.GetCount(), 0);
  EXPECT_EQ(stranger.GetOwner(), &other);
  // Taking from itself changes nothing.
  master.TakeAllProperties(master);
  other.TakeProperty(other, stranger);
  EXPECT_EQ(Names(other), "x");
}

TEST(PortfolioMovesTest, TakingFromASelectionTakesFromItsMaster) {
  VPortfolio master;
  VPortfolio other;
  for (const char* name : {"a", "b"}) AddNamed(other, name);
  AddNamed(master, "m");
  {
    VVirtualPortfolio selection(other.Properties);
    // The selection is filled by Refresh, so it comes before the taking.
    selection.Refresh();
    // A selection only refers to properties; taking from it empties other's list, and the
    // selection along with it.
    master.TakeAllProperties(selection);
    EXPECT_EQ(Names(selection), "");
  }
  EXPECT_EQ(other.Properties.GetCount(), 0);
  EXPECT_EQ(Names(master), "mab");
  EXPECT_EQ(master.Properties.GetItem(2)->GetOwner(), &master);

  // From a selection of its own properties nothing moves.
  VVirtualPortfolio own(master.Properties);
  // Here the selection's underlying list is the taker's own, so a move would be from master to
  // itself.
  own.Refresh();
  master.TakeAllProperties(own);
  EXPECT_EQ(Names(master), "mab");
}

TEST(PortfolioMovesTest, AUnitTransferredToAnotherPropertyBelongsToIt) {
  VPortfolio master;
  VProperty& target = master.Properties.AddProperty();
  target.CurrencyCode = "EUR";
  VUnit* unit;
  {
    VPortfolio loaded;
    VProperty& source = loaded.Properties.AddProperty();
    unit = &AddUnit(source, {.ERV = 500});
    source.Units.TransferTo(unit, target.Units);
    EXPECT_EQ(source.Units.GetCount(), 0);
  }
  EXPECT_EQ(target.Units.GetCount(), 1);
  EXPECT_EQ(unit->GetProperty(), &target);
  // The unit answers with its property's currency, so it reports EUR as soon as it belongs to
  // target.
  EXPECT_EQ(unit->GetCurrencyCode(), "EUR");
}

}  // namespace
}  // namespace brantor
