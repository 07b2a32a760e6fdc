#pragma once

#include "app/data_source_dialogs.h"
#include "reports/valuation/report_sources.h"

class QWidget;

namespace brantor {

// The data-source dialogs centred on the main window; the change log's PDF is the report of the
// sources' template.
class TQtDataSourceDialogs : public VDataSourceDialogs {
 public:
  TQtDataSourceDialogs(QWidget* parent, TReportSources reports)
      : parent_(parent), reports_(std::move(reports)) {}

  bool Edit(VDataSource& source, const std::string& modelFolder) override;
  bool ConfirmChanges(const VChangeLog& changeLog) override;
  void ShowErrors(const std::string& caption, const VErrorLog& errorLog) override;

 private:
  QWidget* parent_;
  TReportSources reports_;
};

}  // namespace brantor
