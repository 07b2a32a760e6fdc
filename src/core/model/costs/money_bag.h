#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/currencies/currency_converter.h"

namespace brantor {

// An amount in one currency.
struct VMoney {
  VMoney(std::string currencyCode, double amount)
      : Amount(amount), CurrencyCode(std::move(currencyCode)) {}

  double Amount;
  std::string CurrencyCode;
};

// Amounts in several currencies, totalled in any one of them.
class VMoneyBag {
 public:
  void Add(VMoney money) { amounts_.push_back(std::move(money)); }
  // Each amount converted from its own currency into currencyCode, summed.
  double GetTotal(std::string_view currencyCode, const VCurrencyConverter& converter) const;

 private:
  std::vector<VMoney> amounts_;
};

}  // namespace brantor
