/*
 * Reads a portfolio's ERV, area and unit count once, when made, and measures single units in the
 * same terms. A share divides a unit's figure by the total, so both must be in one currency and
 * one area unit.
 */
#include "engine/totals/portfolio_totals.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/settings/area_conversion.h"

namespace brantor {

VPortfolioTotals::VPortfolioTotals(VCustomPortfolio& portfolio)
    : Portfolio(portfolio),
      TotalERV(portfolio.GetERV()),
      TotalArea(portfolio.GetArea()),
      UnitCount(portfolio.GetUnitCount()) {}

// Converts the stored total on each call, so one object can answer in several currencies.
double VPortfolioTotals::GetTotalERV(const std::string& currencyCode) const {
  return Portfolio.RequireCurrencyConverter().Convert(Portfolio.CurrencyCode, currencyCode,
                                                      TotalERV);
}

double VPortfolioTotals::UnitERV(const VUnit& unit, const std::string& currencyCode) const {
  return Portfolio.RequireCurrencyConverter().Convert(unit.RequireProperty().CurrencyCode,
                                                      currencyCode, unit.ERV.Value);
}

double VPortfolioTotals::UnitArea(const VUnit& unit) const {
  return ConvertArea(unit.RequireProperty().Dimensions, Portfolio.Dimensions,
                     unit.Areas.GetTotalArea());
}

}  // namespace brantor
