/*
 * Starts the purchase and sale rows of properties and portfolios. Both constructors go through one
 * helper for currency, level and caption, so a change there reaches both kinds.
 */
#include "engine/dcf/rows/transaction_row.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"

namespace brantor {

namespace {

void StartAsInvestmentLine(VRow& row, VInvestment& investment) {
  row.CurrencyCode = investment.GetAmountCurrencyCode();
  row.Level = 0;
  row.SetTextCell(0, investment.Name);
}

}  // namespace

VPropertyTransactionRow::VPropertyTransactionRow(VProperty& property) : Property(property) {
  StartAsInvestmentLine(*this, property);
}

VPortfolioTransactionRow::VPortfolioTransactionRow(VCustomPortfolio& portfolio)
    : Portfolio(portfolio) {
  StartAsInvestmentLine(*this, portfolio);
}

}  // namespace brantor
