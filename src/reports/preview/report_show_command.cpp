#include "reports/preview/report_show_command.h"

#include <QApplication>
#include <QInputDialog>

#include "core/options/options.h"
#include "core/settings/paths.h"
#include "reports/preview/report_preview_window.h"

namespace brantor {

void ReportShowCommand::Execute(Report& report) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PreviewSettings settings{
      BrantorDocumentInfo(report.Template().name), report.Template().showOutline,
      [](const std::string& last) -> std::optional<std::string> {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), "Find",
                                                   "Text to find:", QLineEdit::Normal,
                                                   QString::fromStdString(last), &ok);
        if (!ok) return std::nullopt;
        return text.toStdString();
      }};
  ReportPreviewWindow window(report.Prepared(), std::move(settings), messageBoxes_, fileDialogs_,
                             QApplication::activeWindow());
  window.setWindowState(Qt::WindowMaximized);
  QApplication::restoreOverrideCursor();
  window.exec();
}

}  // namespace brantor
