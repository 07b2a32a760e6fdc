/*
 * Prints a one-page-style digest of the current portfolio: its key figures, its largest properties
 * and its largest tenancies. Fill writes all three datasets from the model, after which the
 * template is loaded, prepared and handed to the command. The valuations and the portfolio's
 * totals are only read here, so they must be up to date beforehand.
 */
#include "reports/analysis/summary_analysis_form.h"

#include "core/model/container/model.h"
#include "engine/analysis/held_rent.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/ranked_rows.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"
#include "ui/guards/busy_cursor.h"

namespace brantor {

namespace {

constexpr std::size_t kPropertyRows = 10;
constexpr std::size_t kTenantRows = 15;

}  // namespace

TSummaryAnalysisForm::TSummaryAnalysisForm(TReportSources sources) : sources_(std::move(sources)) {
  report_.AddDataset("Summary4DataSource", summary_);
  report_.AddDataset("Property4DataSource", properties_);
  report_.AddDataset("Tenant4DataSource", tenants_);
}

void TSummaryAnalysisForm::ShowSummaryAnalysis(VModel& model, ReportCommand& command) {
  {
    // The guard's block ends with Fill, so the busy cursor is gone before the command runs.
    TBusyCursor busy;
    Fill(model);
  }
  LoadSourcedTemplate(report_, sources_, "SummaryAnalysis.xml");
  report_.Prepare();
  command.Execute(report_);
}

// Collects a row for each included property and unit in the portfolio's currency, ranks both
// lists, then writes the single summary row. The amounts must share one currency before ranking,
// or the order and the shares would mean nothing.
void TSummaryAnalysisForm::Fill(VModel& model) {
  VCustomPortfolio& portfolio = model.GetCurrentPortfolio();
  // A portfolio without a currency of its own adds its properties' amounts up unconverted, so
  // converting into the one they share changes none of them.
  const std::string currency = portfolio.GetAmountCurrencyCode();
  const VCurrencyConverter& converter = portfolio.RequireCurrencyConverter();
  const VCurrency inPortfolio(currency, &converter);
  const VTotals& totals = portfolio.Totals;

  std::vector<TRankedRow> properties;
  std::vector<TRankedRow> tenants;
  double totalValue = 0;
  for (VProperty* property : portfolio.IncludedProperties()) {
    const double value =
        converter.Convert(property->CurrencyCode, currency, GetValuation(*property).Gross);
    totalValue += value;
    properties.push_back({property->Name, value});
    for (const VUnit* unit : property->IncludedUnits()) {
      // Each unit adds its own row, so a tenant of two units appears twice and is ranked by each
      // rent separately.
      tenants.push_back({unit->Tenant, HeldCurrentRent(*unit, inPortfolio)});
    }
  }
  // The total covers all included properties, not just the rows kept, so the percentages shown can
  // add up to less than 100.
  FillRanked(properties_, std::move(properties), totalValue, currency, kPropertyRows);
  // Shares are measured against the portfolio's own current rent, not against a sum of these rows.
  FillRanked(tenants_, std::move(tenants), totals.CurrentRent.ToDouble(), currency, kTenantRows);

  const VValuation& valuation = GetValuation(portfolio);
  summary_.Clear();
  summary_.Append();
  SetTotalsCaption(report_, &portfolio);
  summary_.Set("PortfolioName", portfolio.Name);
  summary_.Set("FundName", portfolio.Fund);
  summary_.Set("CurrencyCode", currency);
  summary_.Set("Gross", valuation.Gross);
  summary_.Set("Net", valuation.Net);
  summary_.Set("NetNet", valuation.NetNet);
  summary_.Set("InitialYield", valuation.InitialYield);
  summary_.Set("RevYield", valuation.ReversionaryYield);
  summary_.Set("EqYield", valuation.EquivalentYield);
  summary_.Set("TrueEqYield", valuation.TrueEquivalentYield);
  summary_.Set("CurrentRent", totals.CurrentRent.ToDouble());
  summary_.Set("PassingRent", totals.PassingRent.ToDouble());
  summary_.Set("ERV", totals.ERV.ToDouble());
  summary_.Set("ContractedRentRev", totals.AnticipatedRent.ToDouble());
  summary_.Set("Area", totals.Area);
  summary_.Set("UnitCount", double(totals.UnitCount));
  summary_.Set("VacantUnitCount", double(totals.VacantUnitCount));
  // Without any rental value none of it is vacant.
  const double erv = totals.ERV.ToDouble();
  // A vacant rental value of 20,000 out of 80,000 gives 25, a percentage and not a fraction.
  summary_.Set("VacancyERV", erv != 0 ? totals.VacantERV.ToDouble() / erv * 100 : 0);
}

}  // namespace brantor
