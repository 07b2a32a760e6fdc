/*
 * Answers each request by building a temporary form, letting it show one report and dropping it,
 * so no report data carries over from one request to the next. The report sources are obtained
 * anew by calling sources_ for each form, while the model, the options and the preview are held by
 * the driver and shared by the requests that need them. The methods with a result return true once
 * the form's call has returned; they inspect no outcome, so false is not produced here.
 */
#include "reports/driver/report_forms_driver.h"

#include "engine/analysis/income_analysis.h"
#include "reports/analysis/age_profile_form.h"
#include "reports/analysis/category_analysis_form.h"
#include "reports/analysis/income_analysis_form.h"
#include "reports/analysis/summary_analysis_form.h"
#include "reports/analysis/unit_analysis_form.h"
#include "reports/dcf/dcf_report_form.h"
#include "reports/valuation/running_yields_form.h"
#include "reports/valuation/valuation_form.h"

namespace brantor {

// The valuation reports share this one way of building their form. It is given the preview at
// construction because some of its reports are called without an output.
TValuationForm TReportFormsDriver::Form() const {
  return TValuationForm(sources_(), preview_);
}

bool TReportFormsDriver::PortfolioAgeProfile(VCustomPortfolio& portfolio, ReportCommand& output) {
  // The form is a temporary that lives until the end of this statement, so the output must have
  // finished with it by the time the call returns.
  TAgeProfileForm(sources_()).ShowPortfolioAgeProfile(portfolio, output);
  return true;
}

bool TReportFormsDriver::PortfolioUnitAnalysis(VCustomPortfolio& portfolio, ReportCommand& output) {
  TUnitAnalysisForm(sources_()).ShowPortfolioUnitAnalysis(portfolio, output);
  return true;
}

bool TReportFormsDriver::PropertyAgeProfile(VProperty& property, ReportCommand& output) {
  TAgeProfileForm(sources_()).ShowPropertyAgeProfile(property, output);
  return true;
}

bool TReportFormsDriver::PropertyUnitAnalysis(VProperty& property, ReportCommand& output) {
  TUnitAnalysisForm(sources_()).ShowPropertyUnitAnalysis(property, output);
  return true;
}

// No portfolio is passed in: the form gets the driver's model and finds the current portfolio
// through it.
bool TReportFormsDriver::CategoryAnalysis(ReportCommand& output) {
  TCategoryAnalysisForm(sources_()).ShowCategoryAnalysis(model_, output);
  return true;
}

bool TReportFormsDriver::SummaryAnalysis(ReportCommand& output) {
  TSummaryAnalysisForm(sources_()).ShowSummaryAnalysis(model_, output);
  return true;
}

bool TReportFormsDriver::PortfolioSummaryDCF(VCustomPortfolio& portfolio, ReportCommand& output) {
  TDCFReportForm(sources_()).ShowPortfolioSummaryDCF(portfolio, output);
  return true;
}

bool TReportFormsDriver::PropertySummaryDCF(VProperty& property, ReportCommand& output) {
  TDCFReportForm(sources_()).ShowPropertySummaryDCF(property, output);
  return true;
}

bool TReportFormsDriver::PropertyIncomeAnalysis(VProperty& property, ReportCommand& output) {
  VIncomeAnalysis analysis(property, options_);
  // The analysis must be calculated before the form reads it. It is a local object, declared ahead
  // of the form, so it outlives the whole output of the report.
  analysis.Calculate();
  TIncomeAnalysisForm(sources_()).ShowIncomeAnalysis(property, analysis, output);
  return true;
}

// Unlike the income analysis, the schedule needs no calculation step here; the form works straight
// from the property, so its totals must already be up to date.
bool TReportFormsDriver::PropertyTenantSchedule(VProperty& property, ReportCommand& output) {
  TIncomeAnalysisForm(sources_()).ShowPropertyTenantSchedule(property, output);
  return true;
}

bool TReportFormsDriver::PortfolioTenantSchedule(VCustomPortfolio& portfolio,
                                                 ReportCommand& output) {
  TIncomeAnalysisForm(sources_()).ShowPortfolioTenantSchedule(portfolio, output);
  return true;
}

void TReportFormsDriver::PortfolioExitRunningYields(VCustomPortfolio& portfolio,
                                                    const VValuation& exitValuation,
                                                    ReportCommand& output, TDateTime date) {
  // An exit report of running yields is the ordinary one, given the exit valuation and its date.
  // The call is virtual, so a class that overrides PortfolioRunningYields changes the exit report
  // too. The result is dropped, as this method has none.
  PortfolioRunningYields(portfolio, exitValuation, output, date);
}

void TReportFormsDriver::PropertyExitRunningYields(VProperty& property,
                                                   const VValuation& exitValuation,
                                                   ReportCommand& output, TDateTime date) {
  // The same reuse as for the portfolio: whatever changes in the property's running yields also
  // changes its exit report.
  PropertyRunningYields(property, exitValuation, output, date);
}

bool TReportFormsDriver::PropertyRunningYields(VProperty& property, const VValuation& valuation,
                                               ReportCommand& output, TDateTime date) {
  // Running yields have a form of their own, which gets no preview; the report goes to the output
  // the caller passed.
  TRunningYieldsForm(sources_()).ShowPropertyRunningYields(property, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PortfolioRunningYields(VCustomPortfolio& portfolio,
                                                const VValuation& valuation, ReportCommand& output,
                                                TDateTime date) {
  TRunningYieldsForm(sources_()).ShowPortfolioRunningYields(portfolio, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                                   ReportCommand& output, TDateTime date) {
  // The valuation is passed through as the caller worked it out, and the date goes along
  // separately. Nothing here checks that the two belong together, so the caller must pass a
  // matching pair.
  Form().ShowPropertyDetailedValuation(property, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PropertySummaryValuation(VProperty& property, const VValuation& valuation,
                                                  ReportCommand& output, TDateTime date) {
  Form().ShowPropertySummaryValuation(property, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PropertyCompositeValuation(VProperty& property,
                                                    const VValuation& valuation,
                                                    ReportCommand& output, TDateTime date) {
  Form().ShowPropertyCompositeValuation(property, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PortfolioDetailedValuation(VCustomPortfolio& portfolio,
                                                    const VValuation& valuation,
                                                    ReportCommand& output, TDateTime date) {
  Form().ShowPortfolioDetailedValuation(portfolio, valuation, output, date);
  return true;
}

bool TReportFormsDriver::PortfolioSummaryValuation(VCustomPortfolio& portfolio,
                                                   const VValuation& valuation,
                                                   ReportCommand& output) {
  // No date is passed, unlike in the detailed and composite reports, because the portfolio's own
  // valuation date applies.
  Form().ShowPortfolioSummaryValuation(portfolio, valuation, output);
  return true;
}

bool TReportFormsDriver::PortfolioCompositeValuation(VCustomPortfolio& portfolio,
                                                     const VValuation& valuation,
                                                     ReportCommand& output, TDateTime date) {
  Form().ShowPortfolioCompositeValuation(portfolio, valuation, output, date);
  return true;
}

void TReportFormsDriver::PortfolioExitValuation(VCustomPortfolio& portfolio,
                                                const VValuation& exitValuation, TDateTime date) {
  // With no output to pass on, the report goes to the preview that Form() supplied.
  Form().ShowPortfolioExitValuation(portfolio, exitValuation, date);
}

void TReportFormsDriver::PropertyExitValuation(VProperty& property, const VValuation& exitValuation,
                                               TDateTime date) {
  Form().ShowPropertyExitValuation(property, exitValuation, date);
}

void TReportFormsDriver::IncomeDetailedValuation(const VCapitalIncome& income,
                                                 const std::string& caption, ReportCommand& output,
                                                 TDateTime date) {
  // An income has no property or portfolio beside it here, so the caller has to supply the
  // caption.
  Form().ShowIncomeDetailedValuation(income, caption, output, date);
}

void TReportFormsDriver::TenureValuation(VProperty& property, VTenure& tenure) {
  // There is no ready valuation for a tenure: the form receives the driver's options along with
  // the property and the tenure in order to value it.
  Form().ShowTenureValuation(property, tenure, options_);
}

void TReportFormsDriver::UnitValuation(VProperty& property, VUnit& unit) {
  // As with a tenure, the options go along because the unit is still to be valued. No date is
  // passed either, since the property's own applies.
  Form().ShowUnitValuation(property, unit, options_);
}

void TReportFormsDriver::UnitExitValuation(VProperty& property, VUnit& unit,
                                           const VRateProfile& growth, TDateTime exitDate,
                                           TDateTime dcfStartDate) {
  // The options come before the growth profile here, though the caller does not pass them. The two
  // dates have the same type, so swapping them would compile: the exit date comes first, then the
  // date growth starts from.
  Form().ShowUnitExitValuation(property, unit, options_, growth, exitDate, dcfStartDate);
}

}  // namespace brantor
