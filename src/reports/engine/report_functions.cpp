/*
 * Keeps the functions that report expressions call by name and registers the built-in currency
 * formatter, which checks its arguments before it converts them.
 */
#include "reports/engine/report_functions.h"

#include <algorithm>

#include "core/options/currency_format.h"
#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"

namespace brantor {

std::string BRFormatCurrency(double amount, std::string_view currencyCode,
                             std::string_view format) {
  return FormatCurrencyAmount(currencyCode, format, amount);
}

ReportFunctions::ReportFunctions() {
  Add("BRFormatCurrency", [](std::span<const ReportValue> arguments) -> ReportValue {
    if (arguments.size() != 3)
      RaiseError("BRFormatCurrency takes an amount, a currency code and a format");
    // An amount nobody filled in is no amount of 0.
    if (ValueToText(arguments[0]).empty()) return ReportValue();
    // Reached only with an amount present; an empty one has already given an empty value, so the
    // report shows a blank and not a formatted zero.
    return BRFormatCurrency(ValueToNumber(arguments[0]), ValueToText(arguments[1]),
                            ValueToText(arguments[2]));
  });
}

void ReportFunctions::Add(std::string name, ReportFunction function) {
  // Names are not checked for duplicates: Find returns the first match, so a later function of the
  // same name is not reached. Adding may also move the entries, which invalidates pointers Find
  // gave out.
  functions_.emplace_back(std::move(name), std::move(function));
}

const ReportFunction* ReportFunctions::Find(std::string_view name) const {
  const auto found = std::find_if(functions_.begin(), functions_.end(),
                                  [&](const auto& entry) { return SameText(entry.first, name); });
  return found == functions_.end() ? nullptr : &found->second;
}

}  // namespace brantor
