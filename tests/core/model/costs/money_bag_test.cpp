/*
 * Checks that a bag converts amounts of mixed currencies into the one asked for and sums them,
 * with a single EUR to GBP rate serving both directions and an empty bag needing no rate.
 */
#include "core/model/costs/money_bag.h"

#include <gtest/gtest.h>

#include "core/currencies/fx_rate_scenario.h"

namespace brantor {
namespace {

TEST(MoneyBagTest, AmountsInSeveralCurrenciesAreTotalledInOne) {
  VFXRateScenario rates;
  rates.AddRate("EUR", "GBP", true, 0.7);
  VMoneyBag bag;
  bag.Add(VMoney("GBP", 100));
  bag.Add(VMoney("EUR", 100));
  // 100 + 100 x 0.7 pounds; 100 / 0.7 + 100 euros through the reverse rate.
  EXPECT_NEAR(bag.GetTotal("GBP", rates), 170, 1e-9);
  EXPECT_NEAR(bag.GetTotal("EUR", rates), 242.857142857143, 1e-9);
}

TEST(MoneyBagTest, AnEmptyBagTotalsZero) {
  VFXRateScenario rates;
  EXPECT_EQ(VMoneyBag().GetTotal("GBP", rates), 0);
}

}  // namespace
}  // namespace brantor
