#include "engine/sensitivity/property/sa_property_results.h"

#include "core/model/investment/property.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"

namespace brantor {

std::string VSAResultPropertyGross::GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const {
  return FormatCurrencyAmount(Property.CurrencyCode, ",0", GetValuation().Gross);
}

std::string VSAResultPropertyNet::GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const {
  return FormatCurrencyAmount(Property.CurrencyCode, ",0", GetValuation().Net);
}

std::string VSAResultPropertyEqYield::GetText(const TSAAxis& colAxis,
                                              const TSAAxis& rowAxis) const {
  return FormatFloat("0.000%", GetValuation().EquivalentYield);
}

}  // namespace brantor
