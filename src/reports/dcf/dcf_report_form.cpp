/*
 * Reports the cash flow an investment already holds, without recalculating it. Run copies the
 * results and settings into one-row datasets, sets the captions, then loads, prepares and outputs
 * the report. The grid takes another path: Run only stores a pointer to the cash flow, and the
 * print callback fills the cross-tab from it when the report reaches that object.
 */
#include "reports/dcf/dcf_report_form.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/options/currency_format.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/dcf.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"
#include "reports/valuation/valuation_datasets.h"

namespace brantor {
namespace {

// Where no rate exists the field is left null, which prints nothing rather than 0.000 %.
ReportValue RateValue(double rate) {
  return IsNoRate(rate) ? ReportValue() : ReportValue(rate);
}

// A percentage row keeps its format: it holds no amounts.
std::string CellFormat(const VCustomRow& row) {
  const std::string& own = row.DisplayFormat;
  if (ContainsText(own, "%")) return own;
  // An amount row without a format of its own falls back to \",0\" before the currency is applied.
  return GetCurrencyNumberFormat(row.CurrencyCode, own.empty() ? ",0" : own);
}

}  // namespace

std::string IntervalText(int monthsPerColumn) {
  switch (monthsPerColumn) {
    case 1:
      return "Monthly";
    case 3:
      return "Quarterly";
    case 6:
      return "Half-Yearly";
    case 12:
      return "Annual";
    default:
      return {};
  }
}

void FillDCFCells(const VDCF& dcf, CrossTabCells& cells) {
  // Emptying first matters when the cells were filled before: a smaller grid would otherwise leave
  // old rows or columns behind.
  cells.Clear();
  const VDCFGrid& grid = dcf.Grid;
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    const std::string format = CellFormat(grid.GetRow(row));
    for (int column = 0; column < dcf.GetColCount(); ++column) {
      // The cells take the row first, while the grid takes the column first. Both are plain
      // integers, so a swapped pair would compile and transpose the table.
      cells.SetText(row, column,
                    grid.IsNumeric(column, row) ? FormatFloat(format, grid.GetValue(column, row))
                                                : grid.GetText(column, row));
    }
  }
}

TDCFReportForm::TDCFReportForm(TReportSources sources) : sources_(std::move(sources)) {
  report_.AddDataset("Title4DataSource", title_);
  report_.AddDataset("Header4DataSource", header_);
  report_.AddDataset("Summary4DataSource", summary_);
  // The callback captures this form's address, so it holds only while the form stays where it is;
  // the class cannot be copied. Before the first Run there is no cash flow, and the cross-tab is
  // then left as it is.
  report_.onBeforePrint = [this](ReportObject& object) {
    if (object.kind == ReportObject::Kind::CrossTab && dcf_ != nullptr) {
      FillDCFCells(*dcf_, object.cells);
    }
  };
}

void TDCFReportForm::ShowPropertySummaryDCF(VProperty& property, ReportCommand& command) {
  Run("Property", property, command);
}

void TDCFReportForm::ShowPortfolioSummaryDCF(VCustomPortfolio& portfolio, ReportCommand& command) {
  Run("Portfolio", portfolio, command);
}

void TDCFReportForm::Run(const std::string& captionWord, VInvestment& investment,
                         ReportCommand& command) {
  const VDCF& dcf = GetDCF(investment);
  // This must be set before the report is prepared, or the callback finds nothing to fill from.
  // Only the address is kept, so the cash flow has to outlive the output of the report.
  dcf_ = &dcf;
  const VDCFSettings& settings = dcf.Settings;
  header_.Clear();
  title_.Clear();
  title_.Append();
  title_.Set("Text", investment.Name);
  summary_.Clear();
  summary_.Append();
  summary_.Set("CurrencyCode", investment.GetAmountCurrencyCode());
  summary_.Set("NPV", settings.NPV);
  summary_.Set("IRR", RateValue(settings.IRR));
  summary_.Set("MIRR", RateValue(settings.MIRR));
  summary_.Set("DiscountRate", settings.DiscountRate);
  summary_.Set("FinanceRate", settings.FinanceRate);
  summary_.Set("ReinvestRate", settings.ReinvestRate);
  summary_.Set("CIF", settings.CompoundedInflows);
  summary_.Set("COF", settings.DiscountedOutflows);
  summary_.Set("StartDate", ReportDate(settings.StartDate));
  summary_.Set("ExitDate", ReportDate(settings.ExitDate));
  // An interval other than 1, 3, 6 or 12 months prints as an empty text.
  summary_.Set("Interval", IntervalText(settings.Interval));
  // The word becomes the start of the caption, as in \"Property DCF\" or \"Portfolio DCF\".
  report_.SetVariable("DCFCaption", captionWord + " DCF");
  SetTotalsCaption(report_, &investment);
  LoadSourcedTemplate(report_, sources_, "SummaryDCF.xml");
  report_.Prepare();
  command.Execute(report_);
}

}  // namespace brantor
