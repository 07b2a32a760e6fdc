/*
 * Scales a unit's rent by its property's equity percentage before converting it: a rent of 1,000
 * at a 50 percent share converts 500.
 */
#include "engine/analysis/held_rent.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"

namespace brantor {

double HeldCurrentRent(const VUnit& unit, const VCurrency& currency) {
  const VProperty& property = unit.RequireProperty();
  const double held = unit.CurrentRent.ToDouble() * property.EquityShare / 100;
  return currency.Convert(property.CurrencyCode, held);
}

}  // namespace brantor
