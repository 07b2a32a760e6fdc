/*
 * Checks that a property's capital costs are split between its units at present value. The fixture
 * adds a discounted cost on both units' rent, a cost of the second unit's own that is already due,
 * and an income cost; the tests then ask for one unit's total, passing its share of the property.
 */
#include "core/model/transactions/unit_capital_costs.h"

#include <gtest/gtest.h>

#include "two_unit_property.h"

namespace brantor {
namespace {

class UnitCapitalCostsTest : public testing::TwoUnitPropertyTest {
 protected:
  UnitCapitalCostsTest() {
    // 10 % of both units' rent in two years at 10 %: -15,000 / 1.1^2 = -12,396.69.
    VCost& roof = AddCost("Roof", TCostType::Capital, TCostBasis::PassingRent, 10);
    roof.Date = date_ + 730;
    roof.DiscountRate = 10;
    // 2 a square foot of the second unit's 5,000, due already.
    AddCost("Fit-out", TCostType::Capital, TCostBasis::Rate, 2, &second_).Date = date_ - 10;
    AddCost("Service charge", TCostType::Income, TCostBasis::Amount, 1000, &second_);
  }
};

TEST_F(UnitCapitalCostsTest, AUnitBearsItsOwnCostsAndItsShareOfTheProperty) {
  // A quarter of the roof, 0.25 x -12,396.69 = -3,099.17, plus the whole undiscounted -10,000 of
  // the fit-out; the income cost adds nothing.
  EXPECT_NEAR(UnitCapitalCosts(second_, costs_, units_, date_, 0.25), -13099.173553719007, 1e-6);
  EXPECT_NEAR(UnitCapitalCosts(first_, costs_, units_, date_, 0.75), -9297.520661157024, 1e-6);
  EXPECT_NEAR(UnitCapitalCosts(first_, costs_, units_, date_, 0), 0, 1e-9);
}

TEST_F(UnitCapitalCostsTest, AnEditedCopyOfAUnitBearsTheCostsOfItsOriginal) {
  VUnit copy;
  copy.Assign(second_);
  EXPECT_NEAR(UnitCapitalCosts(copy, costs_, units_, date_, 0.25), -13099.173553719007, 1e-6);
}

}  // namespace
}  // namespace brantor
