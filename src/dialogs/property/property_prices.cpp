/*
 * Works out the gross, net and net-net prices of a purchase or sale, from one typed price or from
 * a valuation. Typed prices first load the transaction's costs into the valuation object and then
 * solve for the other two. Valued prices clamp the date into the cash flow, lend the property the
 * dialog's equity share and run the calculation. Each transaction has its own valuation object,
 * reused from call to call.
 */
#include "dialogs/property/property_prices.h"

#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/exit/dcf_exit_valuation.h"
#include "engine/valuation/property_valuation_builder.h"

namespace brantor {

namespace {

// Lends the property the dialog's equity share for one valuation and gives the stored one back
// however the valuation ends.
class TLentEquityShare {
 public:
  TLentEquityShare(VProperty& property, double share)
      : property_(property), stored_(property.EquityShare) {
    property_.EquityShare = share;
  }
  // Runs on an exception as well, so a failed valuation cannot leave the dialog's share in the
  // property.
  ~TLentEquityShare() { property_.EquityShare = stored_; }
  TLentEquityShare(const TLentEquityShare&) = delete;
  TLentEquityShare& operator=(const TLentEquityShare&) = delete;

 private:
  VProperty& property_;
  double stored_;
};

}  // namespace

TPrices TypedPrices(const VInvestment& investment, VValuation& valuation,
                    const VValuationSettings& settings, TPriceField field, double value) {
  WorkOutFiguresOf(investment, [&] {
    switch (field) {
      case TPriceField::Gross:
        valuation.SetGross(settings, value);
        break;
      case TPriceField::Net:
        valuation.SetNet(settings, value);
        break;
      case TPriceField::NetNet:
        valuation.SetNetNet(settings, value);
        break;
    }
    // Checked inside the callback, so that a price out of range is reported as an error of this
    // investment.
    RequireMoney({valuation.Gross, valuation.Net, valuation.NetNet});
  });
  return PricesOf(valuation);
}

TPrices PricesOf(const VValuation& valuation) {
  return {valuation.Gross, valuation.Net, valuation.NetNet};
}

TPropertyPrices::TPropertyPrices(VProperty& property, const VModelOptions& options)
    : property_(property), options_(options), equityShare_(property.EquityShare) {}

TPrices TPropertyPrices::TypedPurchase(TPriceField field, double value) {
  // Set again on every call, because the same object also serves ValuedPurchase.
  purchase_.SetPurchaseCosts(property_.Purchase.Costs, property_.VATElected, property_.VATRate);
  return TypedPrices(property_, purchase_, property_.GetValuationSettings(), field, value);
}

TPrices TPropertyPrices::TypedSale(TPriceField field, double value) {
  sale_.SetPurchaseCosts(property_.Sale.Costs, false, 0);
  return TypedPrices(property_, sale_, property_.GetValuationSettings(), field, value);
}

TPrices TPropertyPrices::ValuedPurchase(TDateTime date) {
  const TDateTime valuedAt = GetDCF(property_).ClampPurchaseDate(date);
  // Declared before the builder, so the builder is destroyed first and the stored share returns
  // last.
  TLentEquityShare share(property_, equityShare_);
  VPropertyValuationBuilder builder(property_);
  builder.Calculate(purchase_, options_, valuedAt);
  return PricesOf(purchase_);
}

TPrices TPropertyPrices::ValuedSale(TDateTime date) {
  VDCF& dcf = GetDCF(property_);
  const TDateTime exitAt = dcf.ClampSaleDate(date);
  // The exit valuation is both built and calculated while the share is lent.
  TLentEquityShare share(property_, equityShare_);
  VDCFPropertyExitValuation exit(property_, options_, dcf);
  VSilentProgress progress;
  exit.Calculate(sale_, progress, exitAt);
  return PricesOf(sale_);
}

}  // namespace brantor
