/*
 * Shows a caption above the lines of an error log and waits until the user closes it. The log is
 * read while the dialog is built and not kept.
 */
#include "dialogs/data_source/error_log_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/data_source/error_log.h"
#include "dialogs/data_source/log_lines.h"

namespace brantor {

TErrorLogDlgForm::TErrorLogDlgForm(const QString& caption, const VErrorLog& errorLog,
                                   QWidget* parent)
    : TBrantorDialog(parent) {
  setObjectName("ErrorLogDlgForm");
  setWindowTitle("Error Log");
  setSizeGripEnabled(true);
  auto* headline = new QLabel(caption);
  headline->setObjectName("lblCaption");
  // The caption is rendered as markup, so a literal "<" or "&" in it must arrive escaped.
  headline->setTextFormat(Qt::RichText);
  headline->setWordWrap(true);
  // Nothing to cancel: OK alone closes the log.
  Buttons()->setStandardButtons(QDialogButtonBox::Ok);
  // Setting the standard buttons creates them anew, so the name has to be given afterwards.
  Buttons()->button(QDialogButtonBox::Ok)->setObjectName("OK");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(headline);
  layout->addWidget(NewLogMemo(errorLog.Lines), 1);
  resize(616, 386);
}

void TErrorLogDlgForm::Execute(const QString& caption, const VErrorLog& errorLog, QWidget* parent) {
  TErrorLogDlgForm dialog(caption, errorLog, parent);
  // The result is dropped, as closing is the only answer.
  dialog.exec();
}

}  // namespace brantor
