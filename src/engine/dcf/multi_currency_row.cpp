/*
 * Supplies the rate at which another row's payments are converted when this row takes them in.
 */
#include "engine/dcf/multi_currency_row.h"

#include "core/currencies/currency_converter.h"

namespace brantor {

VMultiCurrencyRow::VMultiCurrencyRow(std::string currencyCode, const VCurrencyConverter& converter)
    : Converter(converter) {
  CurrencyCode = std::move(currencyCode);
}

double VMultiCurrencyRow::RateFrom(const VRow& row) const {
  // From the added row's currency into this row's, as the amounts are multiplied by it.
  return Converter.GetConversionRate(row.CurrencyCode, CurrencyCode);
}

}  // namespace brantor
