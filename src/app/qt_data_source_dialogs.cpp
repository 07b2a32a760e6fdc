/*
 * Opens the data-source dialogs over the stored parent window. The change log dialog also receives
 * a callback that turns a log and a file name into a PDF report, built from the stored report
 * sources.
 */
#include "app/qt_data_source_dialogs.h"

#include <memory>

#include "app/macro/data_source_commands.h"
#include "dialogs/data_source/change_log_dialog.h"
#include "dialogs/data_source/data_source_dialog.h"
#include "dialogs/data_source/error_log_dialog.h"
#include "reports/data_source/change_log_form.h"
#include "reports/output/report_pdf_command.h"

namespace brantor {

bool TQtDataSourceDialogs::Edit(VDataSource& source, const std::string& modelFolder) {
  return TDataSourceDlgForm::Execute(source, modelFolder, parent_);
}

bool TQtDataSourceDialogs::ConfirmChanges(const VChangeLog& changeLog) {
  return TDataSourceChangeLogDlgForm::Execute(
      changeLog,
      [this](const VChangeLog& log, const std::string& fileName) {
        // The PDF command supplies the output and the inner function fills it. Both functions
        // capture this object, which must therefore live until the dialog closes.
        TbrDataSourceChangeLog command(log, std::make_unique<ReportPdfCommand>(fileName),
                                       [this](const VChangeLog& lines, ReportCommand& output) {
                                         TDataSourceChangeLogForm::Execute(lines, output, reports_);
                                       });
        command.Execute();
      },
      parent_);
}

void TQtDataSourceDialogs::ShowErrors(const std::string& caption, const VErrorLog& errorLog) {
  TErrorLogDlgForm::Execute(QString::fromStdString(caption), errorLog, parent_);
}

}  // namespace brantor
