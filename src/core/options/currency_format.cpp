/*
 * Hands currency formatting requests unchanged to the code list held by the global options object,
 * so callers need not reach for the options themselves. The first call may construct that object
 * and so load every settings file.
 */
#include "core/options/currency_format.h"

#include "core/options/options.h"

namespace brantor {

namespace {

const VCurrencyCodeList& Codes() {
  return *VOptions::Instance().CurrencyCodes;
}

}  // namespace

std::string GetCurrencyNumberFormat(std::string_view currencyCode, std::string_view baseFormat) {
  return Codes().GetNumberFormat(currencyCode, baseFormat);
}

std::string GetCurrencyExcelFormat(std::string_view currencyCode, std::string_view baseFormat) {
  return Codes().GetExcelFormat(currencyCode, baseFormat);
}

std::string FormatCurrencyAmount(std::string_view currencyCode, std::string_view baseFormat,
                                 double value) {
  return Codes().FormatAmount(currencyCode, baseFormat, value);
}

}  // namespace brantor
