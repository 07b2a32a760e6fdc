/*
 * Runs reports for the Reports view, shows the figures they revalued, and refreshes that view when
 * the application announces a change.
 */
#include "app/facade/report_view_launcher.h"

#include "app/main_actions.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/view_form.h"

namespace brantor {

TReportViewLauncher::TReportViewLauncher(TbrApplication& application, VMessageBoxes& messageBoxes)
    : application_(application), messageBoxes_(messageBoxes) {
  application_.AddObserver(*this);
}

void TReportViewLauncher::RunReport(const std::string& name) {
  RunGuarded(messageBoxes_, [&] { application_.RunReport(name); });
  // Guarded separately from the report, so an error caught in the first call does not skip this
  // refresh.
  RunGuarded(messageBoxes_, ShowRevaluedFigures);
}

void TReportViewLauncher::SetPortfolioScope(bool portfolio) {
  application_.SetReportScope(portfolio, this);
}

void TReportViewLauncher::Changed() {
  if (view_ != nullptr) view_->RefreshView();
}

}  // namespace brantor
