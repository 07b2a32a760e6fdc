#include "engine/dcf/rows/portfolio_cost_row.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../dcf_test_support.h"
#include "core/currencies/fx_rate_scenario.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/runtime/error.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/payments/payment_list.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;
using Paid = std::vector<std::pair<std::string, double>>;

// A portfolio in dollars holding the shared let unit (100,000 a year passing, ERV 120,000) in
// pounds, a pound worth 2 dollars; the cost falls every 1 January of 2008 and 2009.
class PortfolioCostRowTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  PortfolioCostRowTest() : Rent(Unit) {
    Rent.Calculate(Options, nullptr, D(2008, 1, 1), D(2008, 1, 1), D(2010, 1, 1));
    Rates.SetRate("GBP", "USD", 2);
  }

  Paid Calculate(TCostBasis basis, double amount, bool receipt) {
    Cost.Basis = basis;
    Cost.Amount = amount;
    Cost.Receipt = receipt;
    VPortfolioCostRow row(Rent, 0.5, Cost, Rates, "GBP");
    row.CurrencyCode = "USD";
    row.Calculate(nullptr, D(2008, 1, 1), D(2009, 12, 31));
    Paid paid;
    for (int i = 0; i < row.Payments.Count(); ++i) {
      paid.emplace_back(DateText(row.Payments.GetItem(i).Date()), row.Payments.GetItem(i).Amount());
    }
    return paid;
  }

  VGrossRentRow Rent;
  VFXRateScenario Rates;
  VPortfolioCost Cost;
};

// Figures from the unit's rent or rental value are in pounds and converted; a sum is the
// portfolio's own and apportioned by the unit's half share.
TEST_F(PortfolioCostRowTest, RentBasedCostsAreConvertedAndReceiptsArePositive) {
  struct BasisCase {
    const char* name;
    TCostBasis basis;
    double amount;
    bool receipt;
    double each;
  };
  const BasisCase cases[] = {
      // 10 % of the ERV of 120,000 = 12,000 pounds received = 24,000 dollars.
      {"rental value received", TCostBasis::ERV, 10, true, 24000},
      {"rental value paid", TCostBasis::ERV, 10, false, -24000},
      // 10 % of the 100,000 passing = 10,000 pounds = 20,000 dollars.
      {"passing rent paid", TCostBasis::PassingRent, 10, false, -20000},
      // Half of 5,000 dollars, not converted.
      {"amount received", TCostBasis::Amount, 5000, true, 2500},
      {"amount paid", TCostBasis::Amount, 5000, false, -2500},
  };
  for (const BasisCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Calculate(c.basis, c.amount, c.receipt),
              (Paid{{"01/01/2008", c.each}, {"01/01/2009", c.each}}));
  }
}

TEST_F(PortfolioCostRowTest, ARentBasedCostWithoutARateBetweenTheCurrenciesSaysWhichIsMissing) {
  Rates.DeleteRate("GBP", "USD");
  try {
    Calculate(TCostBasis::ERV, 10, false);
    FAIL() << "a rental value in pounds was counted as dollars";
  } catch (const EVError& error) {
    EXPECT_STREQ(error.what(), "No exchange rate from GBP to USD");
  }
  EXPECT_EQ(Calculate(TCostBasis::Amount, 5000, false),
            (Paid{{"01/01/2008", -2500}, {"01/01/2009", -2500}}));
}

}  // namespace
}  // namespace brantor
