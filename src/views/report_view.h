#pragma once

#include <string>

#include "ui/system/view_form.h"

class QRadioButton;

namespace brantor {

class VReportLauncher;

// A page of report links grouped by theme, with the Property/Portfolio switch that decides what
// they report on. A link clicked while a report started here still runs starts nothing.
class TReportViewForm : public TViewForm {
  Q_OBJECT

 public:
  // launcher is not owned and outlives the view.
  TReportViewForm(QWidget* owner, VReportLauncher& launcher);

  // Shows the scope the program holds now.
  void RefreshView() override;
  void RunReport(const std::string& name);

 private:
  void ScopeClicked();

  VReportLauncher& launcher_;
  bool running_ = false;
  QRadioButton* btnProperty_;
  QRadioButton* btnPortfolio_;
};

}  // namespace brantor
