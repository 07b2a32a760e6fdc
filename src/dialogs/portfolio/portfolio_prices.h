#pragma once

#include <optional>

#include "dialogs/property/property_prices.h"

namespace brantor {

class VCustomPortfolio;
class VProgress;
struct VModelOptions;
struct VValuationSettings;

// Keeps the portfolio dialog's aggregate purchase and sale prices consistent, as the property
// dialog does for a property: a typed price gives the other two through the transaction's costs;
// a price from a valuation of the whole portfolio, or from its exit valuation, is worked out only
// when asked for, as it is expensive. All prices convert under the master portfolio's settings,
// also for a virtual portfolio.
class TPortfolioPrices {
 public:
  TPortfolioPrices(VCustomPortfolio& portfolio, const VValuationSettings& settings,
                   const VModelOptions& options);

  // value typed into field of a manual purchase, with the purchase's costs and the portfolio's
  // stored VAT election and rate.
  TPrices TypedPurchase(TPriceField field, double value);
  // value typed into field of a manual sale, with the sale's costs and no VAT.
  TPrices TypedSale(TPriceField field, double value);
  // The portfolio valued at date, clamped into its cash flow, under progress; none when the
  // valuation could not be made or was cancelled.
  std::optional<TPrices> ValuedPurchase(TDateTime date, VProgress& progress);
  // The portfolio's exit valuation at date, clamped into its cash flow, under progress; none
  // when cancelled.
  std::optional<TPrices> ValuedSale(TDateTime date, VProgress& progress);

 private:
  VCustomPortfolio& portfolio_;
  const VValuationSettings& settings_;
  const VModelOptions& options_;
  VValuation purchase_;
  VValuation sale_;
};

}  // namespace brantor
