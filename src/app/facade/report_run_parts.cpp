/*
 * Supplies RunReport with its contexts and preview, and ties the menu actions to it. Each call
 * makes a new object owned by the caller, while the services behind it are shared.
 * BindReportActions gives each report action a name that RunReport looks up, and makes the scope
 * action flip the scope held by the application.
 */
#include "app/facade/report_run_parts.h"

#include <QAction>

#include "app/facade/calc_context.h"
#include "app/facade/report_context.h"
#include "app/main_actions.h"
#include "reports/preview/report_show_command.h"

namespace brantor {

std::unique_ptr<TbrReportContext> TbrReportRunParts::ReportProperty(VProperty& property,
                                                                    VProgress& progress) {
  // The workbook is copied into the context, but the copy still refers to progress, which must
  // therefore outlive the context.
  return std::make_unique<TbrReportProperty>(property, driver_,
                                             TbrDCFWorkbook(paths_, opener_, progress));
}

std::unique_ptr<TbrReportContext> TbrReportRunParts::ReportPortfolio(VCustomPortfolio& portfolio,
                                                                     VProgress& progress) {
  return std::make_unique<TbrReportPortfolio>(portfolio, driver_,
                                              TbrDCFWorkbook(paths_, opener_, progress));
}

std::unique_ptr<TbrCalcContext> TbrReportRunParts::CalcProperty(VProperty& property,
                                                                VProgress& progress) {
  // The context keeps references to progress and options_, so a change to the options before it
  // calculates takes effect.
  return std::make_unique<TbrCalcProperty>(property, progress, options_);
}

std::unique_ptr<TbrCalcContext> TbrReportRunParts::CalcPortfolio(VCustomPortfolio& portfolio,
                                                                 VProgress& progress) {
  return std::make_unique<TbrCalcPortfolio>(portfolio, progress, options_);
}

std::unique_ptr<ReportCommand> TbrReportRunParts::ShowCommand() {
  return std::make_unique<ReportShowCommand>(messageBoxes_, fileDialogs_);
}

void BindReportActions(TMainActions& actions, TbrApplication& application) {
  // The names have to match those RunReport knows, ignoring case; one it does not know would
  // calculate a valuation and show nothing.
  const struct {
    TActionId id;
    const char* report;
  } reports[] = {
      {TActionId::ReportDetailedValuation, "DetailedValuation"},
      {TActionId::ReportSummaryValuation, "SummaryValuation"},
      {TActionId::ReportCompositeValuation, "CompositeValuation"},
      {TActionId::ReportRunningYields, "RunningYields"},
      {TActionId::ReportAgeProfile, "AgeProfile"},
      {TActionId::ReportTenantSchedule, "TenantSchedule"},
      {TActionId::ReportIncomeAnalysis, "IncomeAnalysis"},
      {TActionId::ReportSummaryDCF, "SummaryDCF"},
      {TActionId::ReportCategoryAnalysis, "CategoryAnalysis"},
      {TActionId::ReportSummaryAnalysis, "SummaryAnalysis"},
      {TActionId::ReportUnitAnalysis, "UnitAnalysis"},
      {TActionId::ReportExcelDCF, "ExcelDCF"},
  };
  for (const auto& entry : reports) {
    // The name is copied into the handler because entry refers to a local array that is gone once
    // this function returns. The application is held by reference and must outlive the handlers.
    actions.Bind(
        entry.id, [&application, name = std::string(entry.report)] { application.RunReport(name); },
        TMainActions::TEffect::Revalues);
  }
  QAction& scope = actions.Action(TActionId::ReportPortfolio);
  actions.Bind(TActionId::ReportPortfolio, [&application, &scope] {
    // No sender is given, so every observer hears of the change.
    application.SetReportScope(!application.ReportScope(), nullptr);
    // The tick is set from the stored scope, not toggled by itself, so the two agree after each
    // use: false becomes true and the action is checked.
    scope.setChecked(application.ReportScope());
  });
}

}  // namespace brantor
