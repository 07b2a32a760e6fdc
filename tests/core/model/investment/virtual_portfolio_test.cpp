/*
 * Checks a virtual portfolio, which selects properties from a master list by criteria while the
 * master goes on owning them. TownModel sets up a master and a London selection, and the tests
 * change criteria or master and compare the joined names. Changed criteria count only after
 * Refresh(), or once NeedsRefresh is set and the properties are next asked for. Removals from the
 * master show in the selection without either.
 */
#include "core/model/investment/virtual_portfolio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/investment/portfolio.h"

namespace brantor {
namespace {

// Takes the common base, so it reads master and selection alike. Reading is not passive: on a
// selection marked with NeedsRefresh it brings the list up to date and clears the flag.
std::string Names(VCustomPortfolio& portfolio) {
  std::string names;
  for (const VProperty* property : portfolio.GetProperties().Items()) names += property->Name;
  return names;
}

// Master properties a to d, in London or Leeds; the selection picks London.
struct TownModel {
  TownModel() {
    for (const char* name : {"a", "b", "c", "d"}) {
      VProperty& property = master_.Properties.AddProperty();
      property.Name = name;
      property.Categories.SetValue("Town", name[0] == 'b' ? "Leeds" : "London");
    }
    london_.Criteria.Add("Town", "equals", "London");
    london_.NeedsRefresh = true;
  }

  // The index is a position in the master list, so it shifts once an earlier property is removed.
  VProperty& Master(int index) { return *master_.Properties.GetItem(index); }

  // Declared before london_, which is built on its property list and so is also destroyed first.
  VPortfolio master_;
  VVirtualPortfolio london_{master_.Properties};
};

// TownModel is kept apart from the fixture so that a test can also build fresh models of its own,
// one per case.
class VirtualPortfolioTest : public ::testing::Test, protected TownModel {};

TEST_F(VirtualPortfolioTest, SelectsByCriteriaInMasterOrderWhenAskedToRefresh) {
  EXPECT_EQ(Names(london_), "acd");
  EXPECT_FALSE(london_.NeedsRefresh);
  EXPECT_EQ(Master(0).GetOwner(), &master_);

  // A new criterion takes effect once the selection is marked for refresh.
  london_.Criteria.Add("Name", "equals", "c, d");
  // Criteria combine, and a comma separates alternatives: London gives a, c and d, of which "c, d"
  // keeps c and d.
  EXPECT_EQ(Names(london_), "acd");
  london_.NeedsRefresh = true;
  EXPECT_EQ(Names(london_), "cd");

  // Without criteria every property is selected, and Refresh() acts at once without the flag.
  london_.Criteria.Clear();
  london_.Refresh();
  EXPECT_EQ(Names(london_), "abcd");
}

TEST_F(VirtualPortfolioTest, WhatAVirtualPortfolioOffers) {
  EXPECT_FALSE(london_.CanAddProperties());
  EXPECT_FALSE(london_.CanDeleteProperties());
  EXPECT_EQ(london_.GetAddPropertyText(), "Cannot add properties to a Virtual Portfolio");
  EXPECT_EQ(london_.GetTypeName(), "Virtual Portfolio");
  EXPECT_TRUE(master_.CanAddProperties());
  EXPECT_TRUE(master_.CanDeleteProperties());
  EXPECT_EQ(master_.GetAddPropertyText(), "Click this button to add a new property");
  EXPECT_EQ(master_.GetTypeName(), "Master Portfolio");
}

// However a property leaves the master list, the selection never lists it again.
TEST_F(VirtualPortfolioTest, APropertyGoneFromTheMasterLeavesTheSelection) {
  const struct {
    const char* how;
    std::function<void(TownModel&)> remove;
    std::string left;
  } cases[] = {
      {"Remove", [](auto& t) { t.master_.Properties.Remove(&t.Master(2)); }, "ad"},
      {"Delete", [](auto& t) { t.master_.Properties.Delete(0); }, "cd"},
      {"through its owner list", [](auto& t) { t.Master(3).OwnerList->Remove(&t.Master(3)); },
       "ac"},
      {"Extract", [](auto& t) { delete t.master_.Properties.Extract(&t.Master(0)); }, "cd"},
      {"Clear", [](auto& t) { t.master_.Properties.Clear(); }, ""},
      {"Clear of the portfolio", [](auto& t) { t.master_.Clear(); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TownModel test;
    // This read fills the selection and uses up its refresh flag, so the shorter list below must
    // come from the removal itself and not from a new selection.
    ASSERT_EQ(Names(test.london_), "acd");
    c.remove(test);
    EXPECT_EQ(Names(test.london_), c.left);
  }
}

TEST_F(VirtualPortfolioTest, FreeingASelectionLeavesThePropertiesWithTheMaster) {
  {
    // The block destroys this selection before the master is read again.
    VVirtualPortfolio all(master_.Properties);
    all.Refresh();
    EXPECT_EQ(Names(all), "abcd");
  }
  EXPECT_EQ(Names(master_), "abcd");
  EXPECT_EQ(Names(london_), "acd");
}

TEST_F(VirtualPortfolioTest, ANewSelectionIsEmptyUntilRefreshed) {
  // Unlike london_, this one is not marked for refresh, so reading its names leaves it empty.
  VVirtualPortfolio fresh(master_.Properties);
  EXPECT_EQ(Names(fresh), "");
  fresh.Refresh();
  EXPECT_EQ(Names(fresh), "abcd");
}

}  // namespace
}  // namespace brantor
