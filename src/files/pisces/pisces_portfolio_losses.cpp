/*
 * Compares a portfolio's own terms with those a reader would give back and names each difference
 * in lost. Terms that match add nothing, and the check for loans stands apart, as it takes the
 * finance of any investment.
 */
#include "files/pisces/pisces_portfolio_losses.h"

#include "core/model/finance/finance.h"
#include "core/model/investment/investment_results.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"

namespace brantor::pisces_field_losses {

void NotePortfolioTerms(const VPortfolio& portfolio, std::vector<std::string>& lost) {
  if (portfolio.UseSingleYield) lost.emplace_back("the single yield");
  // With a single property there is no group, and a reader takes that property's dates.
  VDCFSettings back = VDCFSettings::FromToday();
  if (portfolio.Properties.GetCount() == 1) {
    const VDCFSettings& only = *portfolio.Properties.GetItem(0)->DCF;
    back.StartDate = only.StartDate;
    back.ExitDate = only.ExitDate;
  }
  const VDCFSettings& dcf = *portfolio.DCF;
  // Start and exit share one entry, so a difference in either or both is told once.
  if (dcf.StartDate != back.StartDate || dcf.ExitDate != back.ExitDate) {
    lost.emplace_back("the cash flow's start and exit dates");
  }
  // For a single property too, the interval and discount rate are compared with the new settings,
  // because only the dates were taken from it.
  if (dcf.Interval != back.Interval) lost.emplace_back("the cash flow's period length");
  if (dcf.DiscountRate != back.DiscountRate) lost.emplace_back("the cash flow's discount rate");
}

void NoteLoans(const VFinance& finance, std::vector<std::string>& lost) {
  if (finance.Loans.GetCount() > 0) lost.emplace_back("the loans");
}

}  // namespace brantor::pisces_field_losses
