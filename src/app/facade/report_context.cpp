/*
 * Passes each report request on to the report driver, or to the workbook for the spreadsheet DCF,
 * adding the investment and whatever stored result the report needs. Nothing is calculated here:
 * GetDCF and GetValuation fetch what a calculation context stored, so that calculation has to run
 * first, as RunReport arranges. The contexts keep references to the investment and the driver, and
 * their workbook copy refers to the paths, opener and progress, so all of these must outlive them.
 */
#include "app/facade/report_context.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "reports/driver/report_driver.h"

namespace brantor {

bool TbrReportProperty::AgeProfile(ReportCommand& command) {
  // Takes the property alone, with neither valuation nor date, as do the unit, tenant and income
  // reports below.
  return driver_.PropertyAgeProfile(property_, command);
}

bool TbrReportProperty::UnitAnalysis(ReportCommand& command) {
  return driver_.PropertyUnitAnalysis(property_, command);
}

bool TbrReportProperty::TenantSchedule(ReportCommand& command) {
  return driver_.PropertyTenantSchedule(property_, command);
}

bool TbrReportProperty::IncomeAnalysis(ReportCommand& command) {
  return driver_.PropertyIncomeAnalysis(property_, command);
}

bool TbrReportProperty::CategoryAnalysis(ReportCommand&) {
  return false;
}

bool TbrReportProperty::SummaryAnalysis(ReportCommand&) {
  return true;
}

bool TbrReportProperty::SummaryDCF(ReportCommand& command) {
  // No DCF is passed here, unlike in ShowExcelDCF; RunReport has had it built for this property
  // before the call.
  return driver_.PropertySummaryDCF(property_, command);
}

bool TbrReportProperty::ShowExcelDCF() {
  // The property's name goes into the workbook's title. False means that no file was written and
  // so nothing was opened.
  return workbook_.Show(GetDCF(property_), property_.Name);
}

bool TbrReportProperty::SaveExcelDCF(const std::string& fileName) {
  return workbook_.Save(GetDCF(property_), fileName);
}

bool TbrReportProperty::RunningYields(ReportCommand& command) {
  // The valuation was calculated at property_.Date, and the same date is passed here so that
  // report and figures agree. Changing the date between the two would part them.
  return driver_.PropertyRunningYields(property_, GetValuation(property_), command, property_.Date);
}

bool TbrReportProperty::DetailedValuation(ReportCommand& command) {
  return driver_.PropertyDetailedValuation(property_, GetValuation(property_), command,
                                           property_.Date);
}

bool TbrReportProperty::SummaryValuation(ReportCommand& command) {
  return driver_.PropertySummaryValuation(property_, GetValuation(property_), command,
                                          property_.Date);
}

bool TbrReportProperty::CompositeValuation(ReportCommand& command) {
  return driver_.PropertyCompositeValuation(property_, GetValuation(property_), command,
                                            property_.Date);
}

bool TbrReportPortfolio::AgeProfile(ReportCommand& command) {
  return driver_.PortfolioAgeProfile(portfolio_, command);
}

bool TbrReportPortfolio::UnitAnalysis(ReportCommand& command) {
  return driver_.PortfolioUnitAnalysis(portfolio_, command);
}

bool TbrReportPortfolio::TenantSchedule(ReportCommand& command) {
  return driver_.PortfolioTenantSchedule(portfolio_, command);
}

bool TbrReportPortfolio::IncomeAnalysis(ReportCommand&) {
  // True although nothing is shown, so a caller that stops on false carries on past it.
  return true;
}

bool TbrReportPortfolio::CategoryAnalysis(ReportCommand& command) {
  // The driver receives only the command, so portfolio_ has no influence on what this report
  // covers; the same holds for SummaryAnalysis.
  return driver_.CategoryAnalysis(command);
}

bool TbrReportPortfolio::SummaryAnalysis(ReportCommand& command) {
  return driver_.SummaryAnalysis(command);
}

bool TbrReportPortfolio::SummaryDCF(ReportCommand& command) {
  return driver_.PortfolioSummaryDCF(portfolio_, command);
}

bool TbrReportPortfolio::ShowExcelDCF() {
  // Shows the portfolio's own DCF, stored apart from those of its properties; rebuilding theirs
  // does not refresh it.
  return workbook_.Show(GetDCF(portfolio_), portfolio_.Name);
}

bool TbrReportPortfolio::SaveExcelDCF(const std::string& fileName) {
  return workbook_.Save(GetDCF(portfolio_), fileName);
}

bool TbrReportPortfolio::RunningYields(ReportCommand& command) {
  return driver_.PortfolioRunningYields(portfolio_, GetValuation(portfolio_), command,
                                        portfolio_.Date);
}

bool TbrReportPortfolio::DetailedValuation(ReportCommand& command) {
  return driver_.PortfolioDetailedValuation(portfolio_, GetValuation(portfolio_), command,
                                            portfolio_.Date);
}

bool TbrReportPortfolio::SummaryValuation(ReportCommand& command) {
  // The one valuation report here that passes no date; the other three pass portfolio_.Date.
  return driver_.PortfolioSummaryValuation(portfolio_, GetValuation(portfolio_), command);
}

bool TbrReportPortfolio::CompositeValuation(ReportCommand& command) {
  return driver_.PortfolioCompositeValuation(portfolio_, GetValuation(portfolio_), command,
                                             portfolio_.Date);
}

}  // namespace brantor
