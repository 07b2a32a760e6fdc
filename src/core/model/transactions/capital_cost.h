#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/runtime/date_time.h"

namespace brantor {

// One capital cost (or receipt) of a property, discounted to a valuation date.
struct VCapitalCost {
  VCapitalCost() = default;
  explicit VCapitalCost(std::string name) : Name(std::move(name)) {}

  void Assign(const VCapitalCost& source) { *this = source; }

  // Stores the cost and discounts it at rate (percent a year) over the whole days from
  // valuationDate to costDate / 365; a cost due on or before the valuation date, or at a rate
  // of 0, keeps its full amount.
  void Calculate(TDateTime valuationDate, TDateTime costDate, double amount, double rate);
  void ConvertCurrency(std::string_view fromCode, std::string_view toCode,
                       const VCurrencyConverter& converter);

  std::string Name;
  double Amount = 0;  // undiscounted; negative for a payment
  double Rate = 0;    // percent
  TDateTime Date = kEmptyDate;
  double PresentValue = 0;
};

}  // namespace brantor
