/*
 * Converts each amount on its own and sums the results, so an empty bag totals 0 without a
 * conversion.
 */
#include "core/model/costs/money_bag.h"

namespace brantor {

double VMoneyBag::GetTotal(std::string_view currencyCode,
                           const VCurrencyConverter& converter) const {
  double total = 0;
  for (const VMoney& money : amounts_) {
    total += converter.Convert(money.CurrencyCode, currencyCode, money.Amount);
  }
  return total;
}

}  // namespace brantor
