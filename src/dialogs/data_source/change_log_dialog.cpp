/*
 * Shows the log's lines above a row holding the save button and the refresh question, and turns
 * the answer into the dialog's result. Saving goes through the writer function supplied by the
 * caller and does not close the dialog, so the question still waits for its answer. The log is
 * held by reference and must outlive the dialog.
 */
#include "dialogs/data_source/change_log_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/data_source/change_log.h"
#include "dialogs/data_source/log_lines.h"
#include "ui/forms/push_button.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/system/brantor_system.h"

namespace brantor {

TDataSourceChangeLogDlgForm::TDataSourceChangeLogDlgForm(const VChangeLog& changeLog,
                                                         TPdfWriter writePdf, QWidget* parent)
    : TBrantorDialog(parent), changeLog_(changeLog), writePdf_(std::move(writePdf)) {
  setObjectName("DataSourceChangeLogDlgForm");
  setWindowTitle("DataSource Change Log");
  setSizeGripEnabled(true);
  QPlainTextEdit* memo = NewLogMemo(changeLog.Lines);
  auto* savePdf = NewSideButton("&Save PDF...", "btnSavePDF");
  auto* question = new QLabel("Proceed now with refresh?");
  question->setObjectName("lblProceed");
  auto* yes = new QPushButton("&Yes");
  yes->setObjectName("btnYes");
  // As the default button, Yes is what Enter answers.
  yes->setDefault(true);
  auto* no = new QPushButton("&No");
  no->setObjectName("btnNo");
  // The question's own answers stand in for OK and Cancel; Escape still answers No.
  Buttons()->hide();

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(savePdf);
  bottom->addStretch(1);
  bottom->addWidget(question);
  bottom->addWidget(yes);
  bottom->addWidget(no);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo, 1);
  layout->addLayout(bottom);
  // The writer may throw, so this click goes through the guarded connect, while the two answers
  // merely close the dialog.
  ConnectGuarded(savePdf, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  resize(627, 422);
}

bool TDataSourceChangeLogDlgForm::Execute(const VChangeLog& changeLog, const TPdfWriter& writePdf,
                                          QWidget* parent) {
  TDataSourceChangeLogDlgForm dialog(changeLog, writePdf, parent);
  // No, Escape and closing the window all give false.
  return dialog.exec() == QDialog::Accepted;
}

void TDataSourceChangeLogDlgForm::SavePdf() {
  const std::optional<std::string> fileName = GetBrantorSystem().FileDialogs().SaveFileName(
      "Save PDF", "", "", {{"Adobe PDF Files (*.pdf)", "*.pdf"}}, "pdf");
  // Without a file name, as after a cancel, nothing is written. The writer must hold a function,
  // since calling an empty std::function throws.
  if (fileName) writePdf_(changeLog_, *fileName);
}

}  // namespace brantor
