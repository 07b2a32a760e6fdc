/*
 * Turns a report name into a calculation followed by a report. RunReport checks the current
 * portfolio, makes report and calculation contexts for both the selected property and the
 * portfolio, picks between them by name and scope, and shows nothing unless the calculation
 * succeeds. The scope is shared state: SetReportScope stores it and tells the observers, and the
 * next RunReport reads it.
 */
#include "app/facade/report_application.h"

#include "app/facade/calc_context.h"
#include "app/facade/report_context.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "reports/output/report_command.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/memory_release.h"

namespace brantor {

void TbrApplication::SetReportScope(bool portfolio, TbrObserver* sender) {
  reportScope_ = portfolio;
  // The scope is stored first, so an observer that asks ReportScope from Changed gets the new
  // value. Observers are told even when the value is the same.
  NotifyObservers(sender);
}

void TbrApplication::NotifyObservers(TbrObserver* sender) {
  for (TbrObserver* observer : observers_) {
    // Compared by address; a null sender means that every observer is told.
    if (observer != sender) observer->Changed();
  }
}

void TbrApplication::RunReport(std::string_view name) {
  VProperty* property = model_.GetSelectedProperty();
  if (property == nullptr) return;
  VCustomPortfolio& portfolio = model_.GetCurrentPortfolio();
  if (!validator_.Validate(portfolio)) return;
  // After the contexts, their DCFs and the preview are gone.
  const TReleaseMemoryAtEnd release;
  // Declared before the contexts, which keep references to it, so that it is destroyed after them.
  const std::unique_ptr<VProgress> progress = progress_.CreateProgress();
  const std::unique_ptr<TbrReportContext> reportProperty =
      parts_.ReportProperty(*property, *progress);
  const std::unique_ptr<TbrReportContext> reportPortfolio =
      parts_.ReportPortfolio(portfolio, *progress);
  const std::unique_ptr<TbrCalcContext> calcProperty = parts_.CalcProperty(*property, *progress);
  const std::unique_ptr<TbrCalcContext> calcPortfolio = parts_.CalcPortfolio(portfolio, *progress);

  // Income analysis stays with the property whatever the scope, because the portfolio's version
  // shows nothing.
  const bool portfolioScope = reportScope_ && !SameText(name, "IncomeAnalysis");
  TbrReportContext* report = portfolioScope ? reportPortfolio.get() : reportProperty.get();
  TbrCalcContext& calc = portfolioScope ? *calcPortfolio : *calcProperty;
  bool calculated = false;
  // These two cover the portfolio even in property scope, so the report chosen above is replaced
  // and all properties are revalued first.
  if (SameText(name, "CategoryAnalysis") || SameText(name, "SummaryAnalysis")) {
    calculated = calcPortfolio->CalculateAllValuations();
    report = reportPortfolio.get();
  } else if (SameText(name, "ExcelDCF") || SameText(name, "SummaryDCF")) {
    calculated = calc.CalculateDCF();
  } else {
    // Also reached by reports that are passed no valuation, such as AgeProfile, and by an unknown
    // name, which then matches nothing in the table below.
    calculated = calc.CalculateValuation();
  }
  const std::unique_ptr<ReportCommand> show = parts_.ShowCommand();
  if (!calculated) return;
  // Kept out of the table because ShowExcelDCF takes no ReportCommand and so does not fit
  // Operation.
  if (SameText(name, "ExcelDCF")) {
    report->ShowExcelDCF();
    return;
  }
  using Operation = bool (TbrReportContext::*)(ReportCommand&);
  // "UnitAnalysis" runs the report the contexts offer for it.
  const std::pair<const char*, Operation> reports[] = {
      {"DetailedValuation", &TbrReportContext::DetailedValuation},
      {"SummaryValuation", &TbrReportContext::SummaryValuation},
      {"CompositeValuation", &TbrReportContext::CompositeValuation},
      {"RunningYields", &TbrReportContext::RunningYields},
      {"AgeProfile", &TbrReportContext::AgeProfile},
      {"TenantSchedule", &TbrReportContext::TenantSchedule},
      {"IncomeAnalysis", &TbrReportContext::IncomeAnalysis},
      {"SummaryDCF", &TbrReportContext::SummaryDCF},
      {"CategoryAnalysis", &TbrReportContext::CategoryAnalysis},
      {"SummaryAnalysis", &TbrReportContext::SummaryAnalysis},
      {"UnitAnalysis", &TbrReportContext::UnitAnalysis},
  };
  // The call through the member pointer is virtual, so one entry serves both property and
  // portfolio. The report's result is not used.
  for (const auto& [reportName, operation] : reports) {
    if (SameText(name, reportName)) {
      (report->*operation)(*show);
      return;
    }
  }
}

}  // namespace brantor
