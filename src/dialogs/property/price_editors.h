#pragma once

#include <functional>
#include <optional>

#include "dialogs/property/property_prices.h"

namespace brantor {

class TMoneyEdit;

// The three price editors of a purchase or sale section.
struct TPriceEditors {
  TMoneyEdit* Gross = nullptr;
  TMoneyEdit* Net = nullptr;
  TMoneyEdit* NetNet = nullptr;

  TMoneyEdit* Amount(TPriceField field) const;
  // Shows prices in the editors, all but the one the user typed into.
  void Show(const TPrices& prices, std::optional<TPriceField> typed = std::nullopt) const;
  // Shows the prices worked out by valued, the editors left empty when they cannot be.
  void ShowValued(const std::function<TPrices()>& valued) const;
};

}  // namespace brantor
