#include "engine/sensitivity/property/sa_property_calc.h"

#include "core/model/investment/property.h"
#include "core/runtime/error.h"

namespace brantor {

void VSAPropertyCalc::Calculate(const TSAAxis& colAxis, const TSAAxis& rowAxis) {
  for (const char* name : {"ERV", "Profile Cap Rates", "All Cap Rates", "Eq Yield"}) {
    ApplyCategory(colAxis, rowAxis, name);
  }
  Require(Builder.Calculate(Valuation, Options, Property.Date),
          "The property has no valuation date");
}

}  // namespace brantor
