/*
 * Builds the preview window for a prepared report and runs it modally. The busy cursor covers only
 * the building. The window keeps a reference to the prepared pages, so the report has to live
 * until exec returns.
 */
#include "reports/preview/report_show_command.h"

#include <QApplication>
#include <QInputDialog>
#include <optional>

#include "core/options/options.h"
#include "core/settings/paths.h"
#include "reports/preview/report_preview_window.h"
#include "ui/guards/busy_cursor.h"

namespace brantor {

void ReportShowCommand::Output(Report& report) {
  std::optional<TBusyCursor> busy(std::in_place);
  PreviewSettings settings{
      BrantorDocumentInfo(report.Template().name), report.Template().showOutline,
      [](const std::string& last) -> std::optional<std::string> {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), "Find",
                                                   "Text to find:", QLineEdit::Normal,
                                                   QString::fromStdString(last), &ok);
        // Cancelling gives nothing, whereas an empty text that was confirmed is passed on as an
        // empty string.
        if (!ok) return std::nullopt;
        return text.toStdString();
      },
      VOptions::Instance().Paths.get()};
  ReportPreviewWindow window(report.Prepared(), std::move(settings), messageBoxes_, fileDialogs_,
                             QApplication::activeWindow());
  window.setWindowState(Qt::WindowMaximized);
  // Ended by hand, or the busy cursor would last until the preview is closed.
  busy.reset();
  window.exec();
}

}  // namespace brantor
