#pragma once

#include "support/let_unit_model.h"

namespace brantor::testing {

// The let unit and a second one let at 50,000 with an ERV of 60,000, both valued on 1/1/2007 by
// term and reversion at 6 % and 7 %.
class TwoLetUnits : protected LetUnitModel {
 protected:
  TwoLetUnits() {
    Property.Date = Day(1, 1, 2007);
    VUnit& second = AddUnit("Unit 2");
    LetYearlyInAdvance(second, "Second Tenant", 50000);
    second.ERV.Value = 60000;
    second.LocalCapProfile.Method = TCapMethod::TermReversion;
    second.LocalCapProfile.Rate1.Value = 6;
    second.LocalCapProfile.Rate2.Value = 7;
  }
};

}  // namespace brantor::testing
