/*
 * Fills one set of report tables from a valuation, runs them through XML templates and hands the
 * prepared report to a command. Each public method fills the tables before it loads and prepares a
 * template, and each fill starts by clearing what the last one left. Investments and single
 * incomes bring figures already worked out, while a unit or tenure is valued here into a local
 * income flow that then supplies the rows. The tables and the report are shared by the public
 * methods, so one call's data replaces that of the call before.
 */
#include "reports/valuation/valuation_form.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/number_format.h"
#include "engine/income/capital_income.h"
#include "engine/income/income_flow.h"
#include "engine/rules/unit_rules.h"
#include "engine/tenures/tenure_value.h"
#include "engine/tenures/update_tenure_schedules.h"
#include "engine/units/unit_valuation.h"
#include "engine/units/unit_value.h"
#include "engine/valuation/valuation.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"

namespace brantor {

namespace {

constexpr const char* kSummaryTemplate = "SummaryValuation.xml";
constexpr const char* kDetailedTemplate = "DetailedValuation.xml";
constexpr const char* kUnitTemplate = "UnitValuation.xml";

// TermReversion gets a caption of its own with an ampersand; the other methods show whatever
// EnumToText gives for them.
std::string MethodText(TCapMethod method) {
  return method == TCapMethod::TermReversion ? "Term & Reversion" : std::string(EnumToText(method));
}

}  // namespace

// The tables are joined to the report once, here, and later calls clear and refill those same
// tables. The preview command is held by reference, so it must outlive the form.
TValuationForm::TValuationForm(TReportSources sources, ReportCommand& preview)
    : sources_(std::move(sources)), preview_(preview) {
  data_.AddTo(report_);
  // No investment is known yet, hence the null; FillInvestment sets the caption again once it has
  // one.
  SetTotalsCaption(report_, nullptr);
}

// The totals are not filled here, unlike for the summary and composite reports, which also write
// the property's size and notes into the summary row.
void TValuationForm::ShowPropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                                   ReportCommand& command, TDateTime date) {
  FillInvestment(property, valuation, date, true);
  RunDetailed("Property", command);
}

void TValuationForm::ShowPropertySummaryValuation(VProperty& property, const VValuation& valuation,
                                                  ReportCommand& command, TDateTime date) {
  FillInvestment(property, valuation, date, true);
  // Has to follow FillInvestment, because the totals and notes go into the summary row that
  // AddSummary makes there.
  FillPropertyTotals(property, property.Totals);
  RunSummary("Property", command);
}

void TValuationForm::ShowPropertyCompositeValuation(VProperty& property,
                                                    const VValuation& valuation,
                                                    ReportCommand& command, TDateTime date) {
  FillInvestment(property, valuation, date, true);
  FillPropertyTotals(property, property.Totals);
  RunComposite("Property", command);
}

void TValuationForm::ShowPortfolioDetailedValuation(VCustomPortfolio& portfolio,
                                                    const VValuation& valuation,
                                                    ReportCommand& command, TDateTime date) {
  FillInvestment(portfolio, valuation, date, true);
  RunDetailed("Portfolio", command);
}

void TValuationForm::ShowPortfolioSummaryValuation(VCustomPortfolio& portfolio,
                                                   const VValuation& valuation,
                                                   ReportCommand& command) {
  FillInvestment(portfolio, valuation, portfolio.Date, true);
  FillPortfolioTotals(portfolio, portfolio.Totals);
  RunSummary("Portfolio", command);
}

void TValuationForm::ShowPortfolioCompositeValuation(VCustomPortfolio& portfolio,
                                                     const VValuation& valuation,
                                                     ReportCommand& command, TDateTime date) {
  FillInvestment(portfolio, valuation, date, true);
  FillPortfolioTotals(portfolio, portfolio.Totals);
  RunComposite("Portfolio", command);
}

// The totals come from the valuation's ExitTotals, not from the property's own Totals, which the
// summary and composite reports use. The output always goes to preview_, so there is no command to
// pass.
void TValuationForm::ShowPropertyExitValuation(VProperty& property, const VValuation& valuation,
                                               TDateTime exitDate) {
  FillInvestment(property, valuation, exitDate, false);
  FillPropertyTotals(property, valuation.ExitTotals);
  RunComposite("Property Exit", preview_);
}

void TValuationForm::ShowPortfolioExitValuation(VCustomPortfolio& portfolio,
                                                const VValuation& valuation, TDateTime exitDate) {
  FillInvestment(portfolio, valuation, exitDate, false);
  FillPortfolioTotals(portfolio, valuation.ExitTotals);
  RunComposite("Portfolio Exit", preview_);
}

// The name becomes the start of the caption: "Office" gives "Office Valuation".
void TValuationForm::ShowIncomeDetailedValuation(const VCapitalIncome& income,
                                                 const std::string& name, ReportCommand& command,
                                                 TDateTime date) {
  data_.Clear();
  data_.AddHeader("Valuation Date:", ReportDate(date));
  data_.AddCapitalIncome(income);
  // There is no VValuation to give to AddSummary, so the summary row is made by hand with just a
  // currency and a gross value. Append has to come first, since the two Set calls write into the
  // row it adds.
  data_.Summary.Append();
  data_.Summary.Set("CurrencyCode", income.CurrencyCode);
  data_.Summary.Set("Gross", income.Value);
  RunDetailed(name, command);
}

// The flow starts with nothing but a currency. CalcTenureValue fills it as it works out the value,
// and FillItem then reads the date, rates, methods and rows from it, so the calculation has to
// come before the fill.
void TValuationForm::ShowTenureValuation(VProperty& property, VTenure& tenure,
                                         const VModelOptions& options) {
  UpdateTenureSchedules(property, options, property.Date);
  VIncomeFlow flow(property.CurrencyCode);
  const double value = CalcTenureValue(tenure, flow, options, property.Date);
  FillItem(property, tenure.GetCaption(), flow, value);
  RunItem();
}

void TValuationForm::ShowUnitValuation(VProperty& property, VUnit& unit,
                                       const VModelOptions& options) {
  UpdateTenureSchedules(property, options, property.Date);
  VIncomeFlow flow(property.CurrencyCode);
  const double value = CalcUnitValue(unit, flow, options, property.Date);
  FillItem(property, unit.GetCaption(), flow, value);
  RunItem();
}

// The schedules are updated as at exitDate and not the property's own date, so that they agree
// with the date the flow is capitalised at. The profile is only needed while the income is built;
// what the report shows comes from the flow.
void TValuationForm::ShowUnitExitValuation(VProperty& property, VUnit& unit,
                                           const VModelOptions& options, const VRateProfile& growth,
                                           TDateTime exitDate, TDateTime dcfStartDate) {
  UpdateTenureSchedules(property, options, exitDate);
  VIncomeFlow flow(property.CurrencyCode);
  VRentalProfile profile;
  VUnitValuation(options).BuildExitCapitalIncome(unit, profile, dcfStartDate, exitDate, flow,
                                                 growth);
  // The exit rules change the flow itself, so they must run before Capitalise; applied later, they
  // would be missing from the value.
  CreateUnitExitRules(unit)->Apply(flow, false, exitDate);
  const double value = flow.Capitalise(options, exitDate, 0);
  FillItem(property, unit.GetCaption(), flow, value);
  RunItem();
}

// Clearing comes first, as the Add calls only append. The currency code is fetched once and passed
// to both the summary and the costs, so the two agree.
void TValuationForm::FillInvestment(VInvestment& investment, const VValuation& valuation,
                                    TDateTime date, bool withCapitalCosts) {
  data_.Clear();
  SetTotalsCaption(report_, &investment);
  data_.AddTitle(investment.Name);
  data_.AddHeader("Valuation Date:", ReportDate(date));
  data_.AddCapitalIncome(valuation.Income);
  const std::string currencyCode = investment.GetAmountCurrencyCode();
  data_.AddSummary(valuation, currencyCode);
  data_.AddCosts(valuation, currencyCode, withCapitalCosts);
}

void TValuationForm::FillPropertyTotals(const VProperty& property, const VTotals& totals) {
  data_.SetTotals(totals, property.Dimensions);
  data_.Summary.Set("Notes", property.Notes);
}

void TValuationForm::FillPortfolioTotals(const VCustomPortfolio& portfolio, const VTotals& totals) {
  data_.SetTotals(totals, portfolio.Dimensions);
}

// Writes two title rows, the property's name and then the item's caption. The flow must already be
// valued, because the header rows are read back from it.
void TValuationForm::FillItem(const VProperty& property, const std::string& caption,
                              const VIncomeFlow& flow, double value) {
  data_.Clear();
  data_.AddTitle(property.Name);
  data_.AddTitle(caption);
  data_.AddHeader("Valuation Date:", ReportDate(flow.Date));
  // A zero sinking fund or tax rate gets no row at all, so the header's length varies from item to
  // item.
  if (flow.SinkingFund != 0)
    data_.AddHeader("Sinking Fund:", FormatFloat("0.###%", flow.SinkingFund));
  if (flow.TaxRate != 0) data_.AddHeader("Tax Rate:", FormatFloat("0.###%", flow.TaxRate));
  data_.AddHeader("Years' Purchase:", std::string(EnumToText(flow.YPMethod)));
  data_.AddHeader("Method:", MethodText(flow.Method));
  // An empty end date is what marks the item as freehold here; that row has text in its first
  // column only.
  if (flow.EndDate != kEmptyDate) {
    data_.AddHeader("Lease Expiry Date:", ReportDate(flow.EndDate));
  } else {
    data_.AddHeader("Freehold", "");
  }
  // An item has a single flow, so its FlowID is simply 1.
  data_.AddFlow(flow, 1);
  const TCapitalValueText capitalValue =
      CapitalValueText(value, property.EquityShare, flow.CurrencyCode);
  // The capital value travels as report variables and not in a table, so data_.Clear() does not
  // reset it; each item's fill overwrites both.
  report_.SetGlobalVariable("CapitalValueTitle", capitalValue.Title);
  report_.SetGlobalVariable("CapitalValue", capitalValue.Value);
}

void TValuationForm::RunDetailed(const std::string& name, ReportCommand& command) {
  SetCaptions(name);
  Load(kDetailedTemplate);
  report_.Prepare();
  report_.Template().showOutline = true;
  command.Execute(report_);
}

void TValuationForm::RunSummary(const std::string& name, ReportCommand& command) {
  SetCaptions(name);
  Load(kSummaryTemplate);
  report_.Template().showOutline = true;
  report_.Prepare();
  command.Execute(report_);
}

// Both halves read the same filled tables. The summary pages must be prepared before the detailed
// template is loaded into the same report, and Append keeps them in front of the detailed pages.
// The command runs once, on the joined document.
void TValuationForm::RunComposite(const std::string& name, ReportCommand& command) {
  SetCaptions(name);
  Load(kSummaryTemplate);
  report_.Prepare();
  Load(kDetailedTemplate);
  report_.Prepare(Preparation::Append);
  report_.Template().showOutline = true;
  command.Execute(report_);
}

// Sets no captions: the item's titles and capital value were already put in place by FillItem.
void TValuationForm::RunItem() {
  Load(kUnitTemplate);
  report_.Prepare();
  preview_.Execute(report_);
}

void TValuationForm::Load(const std::string& templateName) {
  LoadSourcedTemplate(report_, sources_, templateName);
}

// Both captions are set whichever template follows, which lets the composite report set them once
// for its two templates. "Property Exit" gives "Property Exit Valuation" and "Property Exit
// Summary Valuation".
void TValuationForm::SetCaptions(const std::string& name) {
  report_.SetVariable("DetailedCaption", name + " Valuation");
  report_.SetVariable("SummaryCaption", name + " Summary Valuation");
}

}  // namespace brantor
