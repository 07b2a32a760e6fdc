/*
 * Checks a single capital cost: Calculate records the amount, due date and rate it is given and
 * derives the present value, and ConvertCurrency restates both money figures. Discounting applies
 * only to a cost due after the valuation date.
 */
#include "core/model/transactions/capital_cost.h"

#include <gtest/gtest.h>

#include "core/currencies/fx_rate_scenario.h"

namespace brantor {
namespace {

TEST(CapitalCostTest, ACostDueLaterIsDiscountedByWholeDaysOver365) {
  struct Case {
    const char* Name;
    double DaysAfter;
    double Rate;
    double PresentValue;
  };
  // -100,000 / 1.1^2 for two years of 365 days; the time of day on the due date is ignored.
  const Case cases[] = {
      {"two years ahead", 730, 10, -82644.62809917354},
      {"two years ahead, late in the day", 730.75, 10, -82644.62809917354},
      {"due on the valuation date", 0, 10, -100000},
      {"due before the valuation date", -365, 10, -100000},
      {"no discount rate", 730, 0, -100000},
  };
  const TDateTime valuationDate = EncodeDate(2010, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VCapitalCost cost("Roof");
    // A cost overdue by a year stays at -100,000; it is not compounded up to -110,000.
    cost.Calculate(valuationDate, valuationDate + c.DaysAfter, -100000, c.Rate);
    EXPECT_EQ(cost.Name, "Roof");
    EXPECT_EQ(cost.Amount, -100000);
    EXPECT_EQ(cost.Rate, c.Rate);
    // The stored date keeps its part of a day, although 730.75 days are discounted as 730.
    EXPECT_EQ(cost.Date, valuationDate + c.DaysAfter);
    EXPECT_NEAR(cost.PresentValue, c.PresentValue, 1e-6);
  }
}

TEST(CapitalCostTest, ConvertCurrencyConvertsTheAmountAndItsPresentValue) {
  VFXRateScenario rates;
  rates.AddRate("EUR", "GBP", true, 0.7);
  VCapitalCost cost;
  cost.Calculate(EncodeDate(2010, 1, 1), EncodeDate(2012, 1, 1), -100000, 10);
  const double presentValue = cost.PresentValue;
  cost.ConvertCurrency("EUR", "GBP", rates);
  EXPECT_NEAR(cost.Amount, -70000, 1e-6);
  EXPECT_NEAR(cost.PresentValue, presentValue * 0.7, 1e-6);
  // The rate is a percentage and not money, so it does not change with the currency.
  EXPECT_EQ(cost.Rate, 10);
}

}  // namespace
}  // namespace brantor
