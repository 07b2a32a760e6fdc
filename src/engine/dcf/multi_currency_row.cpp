#include "engine/dcf/multi_currency_row.h"

#include "core/currencies/currency_converter.h"

namespace brantor {

VMultiCurrencyRow::VMultiCurrencyRow(std::string currencyCode, const VCurrencyConverter& converter)
    : Converter(converter) {
  CurrencyCode = std::move(currencyCode);
}

// The rate depends on the two codes alone, so it is looked up once for the whole row.
void VMultiCurrencyRow::AddPayments(const VRow& row) {
  const int count = row.Payments.Count();
  if (count == 0) return;
  const double rate = Converter.GetConversionRate(row.CurrencyCode, CurrencyCode);
  Payments.Reserve(Payments.Count() + count);
  for (int i = 0; i < count; ++i) {
    const VPayment& payment = row.Payments.GetItem(i);
    Payments.AddPayment(payment.Date(), payment.Amount() * rate);
  }
}

}  // namespace brantor
