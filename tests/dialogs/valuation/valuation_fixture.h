#pragma once

#include <cmath>

#include "core/model/investment/property.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/purchase_costs.h"
#include "support/let_unit_model.h"

namespace brantor::testing {

// The let unit valued on 1/1/2007 (100,000 until the review of 1/1/2010, then its ERV of
// 120,000, term and reversion at 6 % and 7 %, annually in arrears) with purchaser's costs of
// 5.75 % of the net value.
class LetUnitValuation : public LetUnitModel {
 public:
  LetUnitValuation() : Builder(Property) {
    Property.Date = Day(1, 1, 2007);
    Property.CurrencyCode = "GBP";
    SetPercentCosts(Property.Purchase.Costs, {{"Stamp Duty and fees", 5.75}});
  }

  // The rent until the review and the ERV from it on, both capitalised at rate (percent), in
  // arrears: 100,000 x YP(years, r) + 120,000 / r x (1 + r)^-years.
  static double TermAndReversionAt(double rate, int years) {
    const double r = rate / 100;
    const double deferred = std::pow(1 + r, -years);
    return 100000 * (1 - deferred) / r + 120000 / r * deferred;
  }

  VPropertyValuationBuilder Builder;
};

}  // namespace brantor::testing
