/*
 * Fills a report with the running yields of a finished valuation and hands it to a command. Both
 * public methods lead to Run and differ only in the word used in the caption. The datasets are
 * registered once, in the constructor, and each Run empties and refills the same ones before
 * preparing the report.
 */
#include "reports/valuation/running_yields_form.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "engine/valuation/valuation.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"

namespace brantor {

TRunningYieldsForm::TRunningYieldsForm(TReportSources sources) : sources_(std::move(sources)) {
  data_.AddTo(report_);
  report_.AddDataset("Income4DataSource", income_);
}

void TRunningYieldsForm::ShowPortfolioRunningYields(VCustomPortfolio& portfolio,
                                                    const VValuation& valuation,
                                                    ReportCommand& command, TDateTime date) {
  Run("Portfolio", portfolio, valuation, command, date);
}

void TRunningYieldsForm::ShowPropertyRunningYields(VProperty& property, const VValuation& valuation,
                                                   ReportCommand& command, TDateTime date) {
  Run("Property", property, valuation, command, date);
}

void TRunningYieldsForm::Run(const std::string& captionWord, VInvestment& investment,
                             const VValuation& valuation, ReportCommand& command, TDateTime date) {
  const std::string currency = investment.GetAmountCurrencyCode();
  // The form can be shown repeatedly, so rows of an earlier run have to go first.
  income_.Clear();
  for (int i = 0; i < valuation.RunningYields.GetCount(); ++i) {
    const VRunningYield& item = valuation.RunningYields.GetItem(i);
    income_.Append();
    // The field names here must match the columns declared with income_ in the class.
    income_.Set("Date", ReportDate(item.Date));
    income_.Set("Gross", item.GrossIncome);
    income_.Set("Costs", item.Costs);
    income_.Set("HeadRent", item.HeadRent);
    income_.Set("Net", item.NetIncome);
    income_.Set("Yield", item.Yield);
    // Each row carries the investment's currency, the same one the summary gets.
    income_.Set("CurrencyCode", currency);
  }
  // This also empties the cost tables and restarts the income numbers, so nothing of an earlier
  // run remains.
  data_.Clear();
  data_.AddSummary(valuation, currency);
  data_.AddHeader("Valuation Date:", ReportDate(date));
  data_.AddTitle(investment.Name);
  report_.SetVariable("RunningYieldsCaption", captionWord + " Running Yields");
  SetTotalsCaption(report_, &investment);
  LoadSourcedTemplate(report_, sources_, "RunningYields.xml");
  // Preparing comes after the datasets, variables and template are all in place, and before the
  // command, which receives the prepared report.
  report_.Prepare();
  command.Execute(report_);
}

}  // namespace brantor
