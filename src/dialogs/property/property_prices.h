#pragma once

#include "core/runtime/date_time.h"
#include "engine/valuation/valuation.h"

namespace brantor {

class VInvestment;
class VProperty;
class VTransactionCost;
struct VModelOptions;

// A purchase or sale price three ways: as paid, after the purchaser's costs, and after the
// seller's cost too.
struct TPrices {
  double Gross = 0;
  double Net = 0;
  double NetNet = 0;
  bool operator==(const TPrices&) const = default;
};

// Which of the three prices the user typed.
enum class TPriceField { Gross, Net, NetNet };

// valuation's prices after value was typed into field, under settings; valuation already holds
// the transaction's costs. A price beyond what money holds raises an error naming investment.
TPrices TypedPrices(const VInvestment& investment, VValuation& valuation,
                    const VValuationSettings& settings, TPriceField field, double value);
TPrices PricesOf(const VValuation& valuation);

// Keeps the property dialog's purchase and sale prices consistent: a typed price gives the
// other two through the transaction's costs, and a price taken from a valuation or an exit
// valuation is worked out at the transaction's date, clamped into the property's cash flow.
// The property is only read: valuations use the equity share the dialog holds, not the stored
// one, so that nothing is written to the property before OK.
class TPropertyPrices {
 public:
  TPropertyPrices(VProperty& property, const VModelOptions& options);

  void SetEquityShare(double percent) { equityShare_ = percent; }

  // value typed into field of a manual purchase, with the purchase's costs and the property's
  // stored VAT election and rate.
  TPrices TypedPurchase(TPriceField field, double value);
  // value typed into field of a manual sale, with the sale's costs and no VAT.
  TPrices TypedSale(TPriceField field, double value);
  // The property valued at date, or at the start of its cash flow when date is earlier or
  // empty.
  TPrices ValuedPurchase(TDateTime date);
  // The property's exit valuation at date when it falls strictly inside its cash flow, else at
  // the cash flow's exit date.
  TPrices ValuedSale(TDateTime date);

 private:
  VProperty& property_;
  const VModelOptions& options_;
  double equityShare_;
  VValuation purchase_;
  VValuation sale_;
};

}  // namespace brantor
