#pragma once

#include <string>
#include <string_view>

namespace brantor {

// Formats for amounts in a currency, from the installation's currency codes; a code that is not
// known gives baseFormat alone.
std::string GetCurrencyNumberFormat(std::string_view currencyCode, std::string_view baseFormat);
std::string GetCurrencyExcelFormat(std::string_view currencyCode, std::string_view baseFormat);
std::string FormatCurrencyAmount(std::string_view currencyCode, std::string_view baseFormat,
                                 double value);

}  // namespace brantor
