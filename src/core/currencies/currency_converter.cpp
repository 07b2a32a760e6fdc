/*
 * Gives a factor of 1 after checking that the two codes do not name different currencies; an empty
 * code matches any other.
 */
#include "core/currencies/currency_converter.h"

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"

namespace brantor {

double VSameCurrencyConverter::GetConversionRate(std::string_view fromCode,
                                                 std::string_view toCode) const {
  Require(fromCode.empty() || toCode.empty() || SameText(fromCode, toCode),
          "VSameCurrencyConverter.Convert called for different currencies!");
  return 1;
}

}  // namespace brantor
