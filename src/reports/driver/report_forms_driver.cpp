#include "reports/driver/report_forms_driver.h"

#include "reports/valuation/valuation_form.h"

namespace brantor {

TValuationForm TReportFormsDriver::Form() const {
  return TValuationForm(sources_(), preview_);
}

bool TReportFormsDriver::PropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                                   ReportCommand& output, TDateTime date) {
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
  Form().ShowPortfolioExitValuation(portfolio, exitValuation, date);
}

void TReportFormsDriver::PropertyExitValuation(VProperty& property, const VValuation& exitValuation,
                                               TDateTime date) {
  Form().ShowPropertyExitValuation(property, exitValuation, date);
}

void TReportFormsDriver::IncomeDetailedValuation(const VCapitalIncome& income,
                                                 const std::string& caption, ReportCommand& output,
                                                 TDateTime date) {
  Form().ShowIncomeDetailedValuation(income, caption, output, date);
}

void TReportFormsDriver::TenureValuation(VProperty& property, VTenure& tenure) {
  Form().ShowTenureValuation(property, tenure, options_);
}

void TReportFormsDriver::UnitValuation(VProperty& property, VUnit& unit) {
  Form().ShowUnitValuation(property, unit, options_);
}

void TReportFormsDriver::UnitExitValuation(VProperty& property, VUnit& unit,
                                           const VRateProfile& growth, TDateTime exitDate,
                                           TDateTime dcfStartDate) {
  Form().ShowUnitExitValuation(property, unit, options_, growth, exitDate, dcfStartDate);
}

}  // namespace brantor
