/*
 * Turns a typed amount or an engine valuation into the set of prices the dialog shows. The typed
 * methods load the costs into a valuation and convert from the given field; the valued ones have
 * the engine fill the same object and read the prices out of it. Purchase and sale each keep their
 * own valuation between calls.
 */
#include "dialogs/portfolio/portfolio_prices.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/exit/dcf_exit_valuation.h"
#include "engine/valuation/portfolio_valuation_builder.h"

namespace brantor {

TPortfolioPrices::TPortfolioPrices(VCustomPortfolio& portfolio, const VValuationSettings& settings,
                                   const VModelOptions& options)
    : portfolio_(portfolio), settings_(settings), options_(options) {}

TPrices TPortfolioPrices::TypedPurchase(TPriceField field, double value) {
  // Set again at each call, so the conversion uses the costs and VAT the portfolio holds now.
  purchase_.SetPurchaseCosts(portfolio_.Purchase.Costs, portfolio_.VATElected, portfolio_.VATRate);
  return TypedPrices(portfolio_, purchase_, settings_, field, value);
}

TPrices TPortfolioPrices::TypedSale(TPriceField field, double value) {
  sale_.SetPurchaseCosts(portfolio_.Sale.Costs, false, 0);
  return TypedPrices(portfolio_, sale_, settings_, field, value);
}

std::optional<TPrices> TPortfolioPrices::ValuedPurchase(TDateTime date, VProgress& progress) {
  const TDateTime valuedAt = GetDCF(portfolio_).ClampPurchaseDate(date);
  VPortfolioValuationBuilder builder(portfolio_, progress);
  // Without a completed valuation purchase_ is not read, and the caller gets no prices.
  if (!builder.Calculate(purchase_, options_, valuedAt)) return std::nullopt;
  return PricesOf(purchase_);
}

std::optional<TPrices> TPortfolioPrices::ValuedSale(TDateTime date, VProgress& progress) {
  VDCF& dcf = GetDCF(portfolio_);
  VDCFPortfolioExitValuation exit(portfolio_, options_, dcf);
  exit.Calculate(sale_, progress, dcf.ClampSaleDate(date));
  // A cancelled exit valuation is left part made; its figures mean nothing.
  if (progress.Cancelled()) return std::nullopt;
  return PricesOf(sale_);
}

}  // namespace brantor
