/*
 * Builds the projection rows of a property and of a portfolio, each with count values and its
 * currency set at construction, from the property's field or the portfolio's getter.
 */
#include "engine/dcf/rows/projection_row.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"

namespace brantor {

VPropertyProjectionRow::VPropertyProjectionRow(int count, VProperty& property)
    : VValueRow(count), Property(property) {
  CurrencyCode = property.CurrencyCode;
}

VPortfolioProjectionRow::VPortfolioProjectionRow(int count, VCustomPortfolio& portfolio)
    : VValueRow(count), Portfolio(portfolio) {
  CurrencyCode = portfolio.GetAmountCurrencyCode();
}

}  // namespace brantor
