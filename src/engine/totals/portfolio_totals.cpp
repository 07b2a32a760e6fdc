#include "engine/totals/portfolio_totals.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"

namespace brantor {

VPortfolioTotals::VPortfolioTotals(VCustomPortfolio& portfolio)
    : Portfolio(portfolio),
      TotalERV(portfolio.GetERV()),
      TotalArea(portfolio.GetArea()),
      UnitCount(portfolio.GetUnitCount()) {}

double VPortfolioTotals::GetTotalERV(const std::string& currencyCode) const {
  return Portfolio.RequireCurrencyConverter().Convert(Portfolio.CurrencyCode, currencyCode,
                                                      TotalERV);
}

}  // namespace brantor
