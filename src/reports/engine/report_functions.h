#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/template/report_value.h"

namespace brantor {

using ReportFunction = std::function<ReportValue(std::span<const ReportValue> arguments)>;

// The functions report expressions may call, found by name ignoring case.
class ReportFunctions {
 public:
  // With the system's own functions: BRFormatCurrency(Amount, CurrencyCode, Format).
  ReportFunctions();

  void Add(std::string name, ReportFunction function);
  const ReportFunction* Find(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, ReportFunction>> functions_;
};

// An amount in a currency as the rest of the system writes it.
std::string BRFormatCurrency(double amount, std::string_view currencyCode, std::string_view format);

}  // namespace brantor
