/*
 * Checks who owns the costs of a portfolio and when they are freed. A new cost starts in a
 * unique_ptr, already owned by the portfolio, and enters the list when it is released into Add.
 * Assign and Clear free the listed costs, which the tests prove by looking up an ID saved
 * beforehand.
 */
#include "core/model/costs/portfolio_cost_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"

namespace brantor {
namespace {

std::vector<std::string> NamesOf(const VPortfolioCostList& costs) {
  std::vector<std::string> names;
  for (const VPortfolioCost* cost : costs.Items()) names.push_back(cost->Name);
  return names;
}

void AddCost(VPortfolioCostList& costs, const std::string& name, double amount) {
  std::unique_ptr<VPortfolioCost> cost = costs.NewCost();
  cost->Name = name;
  cost->Amount = amount;
  // The list takes over the pointer, so it must be released here or the cost would be freed twice.
  costs.Add(cost.release());
}

TEST(PortfolioCostListTest, NewCostBelongsToThePortfolioButIsNotListed) {
  VPortfolio portfolio;
  std::unique_ptr<VPortfolioCost> cost = portfolio.Costs.NewCost();
  EXPECT_EQ(cost->GetOwner(), &portfolio);
  EXPECT_EQ(portfolio.Costs.GetCount(), 0);
}

TEST(PortfolioCostListTest, AssignReplacesTheCostsWithCopiesOfThoseWithData) {
  VPortfolio from;
  AddCost(from.Costs, "Insurance", 500);
  AddCost(from.Costs, "", 0);
  AddCost(from.Costs, "", 250);
  AddCost(from.Costs, "Audit", 0);
  VPortfolio to;
  AddCost(to.Costs, "Old", 1);
  const TGUID oldID = to.Costs.GetItem(0)->GetID();

  to.Costs.Assign(from.Costs);

  // Four costs go in and three come out: 250 is kept for its amount, Audit for its name, and the
  // one with neither is dropped.
  EXPECT_EQ(NamesOf(to.Costs), (std::vector<std::string>{"Insurance", "", "Audit"}));
  EXPECT_EQ(to.Costs.GetItem(1)->Amount, 250);
  EXPECT_EQ(VObject::FindByID(oldID), nullptr);
  for (const VPortfolioCost* copy : to.Costs.Items()) EXPECT_EQ(copy->GetOwner(), &to);
  EXPECT_NE(to.Costs.GetItem(0), from.Costs.GetItem(0));
  EXPECT_EQ(from.Costs.GetCount(), 4);
}

TEST(PortfolioCostListTest, AssigningAListToItselfKeepsItsCosts) {
  VPortfolio portfolio;
  AddCost(portfolio.Costs, "Insurance", 500);
  // Clearing the target before copying would empty the source too, as they are the same list.
  portfolio.Costs.Assign(portfolio.Costs);
  EXPECT_EQ(NamesOf(portfolio.Costs), std::vector<std::string>{"Insurance"});
}

TEST(PortfolioCostListTest, ClearingThePortfolioFreesItsCosts) {
  VPortfolio portfolio;
  AddCost(portfolio.Costs, "Insurance", 500);
  const TGUID id = portfolio.Costs.GetItem(0)->GetID();
  portfolio.Clear();
  EXPECT_EQ(portfolio.Costs.GetCount(), 0);
  EXPECT_EQ(VObject::FindByID(id), nullptr);
}

}  // namespace
}  // namespace brantor
