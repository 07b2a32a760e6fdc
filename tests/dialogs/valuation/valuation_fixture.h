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

  // Beside the let unit, a second let from 1/1/2006 for ten years at 50,000 with the first two
  // years rent-free, reviewed five-yearly (next on 1/1/2011) to an ERV of 50,000, valued term and
  // reversion at 8 % and 9 %: on 1/1/2007 it pays nothing until 1/1/2008, then 50,000 for ever.
  VUnit& AddRentFreeUnit() {
    VUnit& unit = AddUnit("Unit 2");
    unit.Lease.StartDate = Day(1, 1, 2006);
    unit.Lease.ExpiryDate = Day(31, 12, 2015);
    unit.Lease.ReviewFrequency = 5;
    unit.NextReviewDate = Day(1, 1, 2011);
    unit.RentFreePeriod = 24;
    unit.CurrentRent = Money::FromDouble(50000);
    unit.ERV.Value = 50000;
    unit.Overage.Enabled = false;
    unit.LocalCapProfile.Method = TCapMethod::TermReversion;
    unit.LocalCapProfile.Rate1.Value = 8;
    unit.LocalCapProfile.Rate2.Value = 9;
    return unit;
  }

  VPropertyValuationBuilder Builder;
};

}  // namespace brantor::testing
