/*
 * Turns the valuation held by the property calculation into the text of a cell. GetText is shared
 * and deals with a cell without figures, while each subclass picks and formats one figure. The
 * valuation belongs to the latest calculation, so the text has to be read before the next cell is
 * calculated.
 */
#include "engine/sensitivity/property/sa_property_results.h"

#include "core/model/investment/property.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"

namespace brantor {

std::string VSAPropertyResult::GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const {
  if (!PropertyCalc.Valued) return {};
  return GetFigure(PropertyCalc.Valuation);
}

std::string VSAResultPropertyGross::GetFigure(const VValuation& valuation) const {
  return FormatCurrencyAmount(Property.CurrencyCode, ",0", valuation.Gross);
}

std::string VSAResultPropertyNet::GetFigure(const VValuation& valuation) const {
  return FormatCurrencyAmount(Property.CurrencyCode, ",0", valuation.Net);
}

std::string VSAResultPropertyEqYield::GetFigure(const VValuation& valuation) const {
  return FormatFloat("0.000%", valuation.EquivalentYield);
}

}  // namespace brantor
