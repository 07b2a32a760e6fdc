#include "engine/dcf/multi_currency_row.h"

#include "core/currencies/currency_converter.h"

namespace brantor {

VMultiCurrencyRow::VMultiCurrencyRow(std::string currencyCode, const VCurrencyConverter& converter)
    : Converter(converter) {
  CurrencyCode = std::move(currencyCode);
}

void VMultiCurrencyRow::AddPayments(const VRow& row) {
  for (int i = 0; i < row.Payments.Count(); ++i) {
    const VPayment& payment = row.Payments.GetItem(i);
    Payments.AddPayment(payment.Date(),
                        Converter.Convert(row.CurrencyCode, CurrencyCode, payment.Amount()));
  }
}

}  // namespace brantor
