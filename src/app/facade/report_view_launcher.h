#pragma once

#include <string>

#include "app/facade/report_application.h"
#include "views/report_launcher.h"

namespace brantor {

class TViewForm;
class VMessageBoxes;

// The Reports view's way to the program's reports: its links run through the facade the menus
// use, and a scope changed from a menu shows on the view's switch.
class TReportViewLauncher : public VReportLauncher, public TbrObserver {
 public:
  // Neither is owned; both outlive the launcher.
  TReportViewLauncher(TbrApplication& application, VMessageBoxes& messageBoxes);

  // The view told of scope changes (not owned; null: none).
  void SetView(TViewForm* view) { view_ = view; }

  void RunReport(const std::string& name) override;
  bool PortfolioScope() const override { return application_.ReportScope(); }
  void SetPortfolioScope(bool portfolio) override;
  void Changed() override;

 private:
  TbrApplication& application_;
  VMessageBoxes& messageBoxes_;
  TViewForm* view_ = nullptr;
};

}  // namespace brantor
