#pragma once

#include <string>

#include "support/let_unit_model.h"

namespace brantor::testing {

// The let unit in won, in the property "Seoul Tower" of the portfolio "Fund" in won, both dated
// 1/1/2007, with a yearly DCF from 1/1/2007 to 1/1/2017 discounted at 8 %.
class WonTower : public LetUnitModel {
 public:
  WonTower() {
    Property.Name = "Seoul Tower";
    Property.CurrencyCode = "KRW";
    Property.Date = Day(1, 1, 2007);
    Portfolio.Name = "Fund";
    Portfolio.CurrencyCode = "KRW";
    Portfolio.ExchangeRates = "Default";
    Portfolio.Date = Day(1, 1, 2007);
    for (VCustomDCF* settings : {Property.DCF.get(), Portfolio.DCF.get()}) {
      settings->StartDate = Day(1, 1, 2007);
      settings->ExitDate = Day(1, 1, 2017);
      settings->Interval = 12;
      settings->DiscountRate = 8;
    }
  }

  void LetAt(double rent) { LetAt(Unit, rent); }
  static void LetAt(VUnit& unit, double rent) {
    unit.CurrentRent = Money::FromDouble(rent);
    unit.ERV.Value = rent;
  }

  // Ten more units let as the first, all eleven at rent.
  void LetElevenUnitsAt(double rent) {
    LetAt(rent);
    for (int i = 2; i <= 11; ++i) {
      VUnit& unit = AddUnit("Unit " + std::to_string(i));
      LetFrom2005(unit);
      LetAt(unit, rent);
    }
  }
};

}  // namespace brantor::testing
