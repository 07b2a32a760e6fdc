/*
 * Fills a read-only text box with the caller's lines and shows it modally with one Close button.
 * The text is complete before the dialog opens.
 */
#include "dialogs/dcf/drilldown/memo_dialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brantor {

TMemoDlgForm::TMemoDlgForm(const QString& caption, const std::vector<std::string>& lines,
                           QWidget* parent)
    : TBrantorDialog(parent), memo_(new QPlainTextEdit(Body())) {
  setWindowTitle(caption);
  memo_->setObjectName("Memo1");
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Long lines run on and scroll sideways, so one entry of lines is not broken over several.
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (const std::string& line : lines) memo_->appendPlainText(QString::fromStdString(line));
  // Appending can leave the view at the last line; this makes reading start at the first.
  memo_->moveCursor(QTextCursor::Start);
  // The button must be in the box before the next line asks for it, as button() gives null for one
  // that is not there.
  Buttons()->setStandardButtons(QDialogButtonBox::Close);
  Buttons()->button(QDialogButtonBox::Close)->setObjectName("btnClose");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo_);
  resize(520, 360);
}

void TMemoDlgForm::Execute(const QString& caption, const std::vector<std::string>& lines,
                           QWidget* parent) {
  TMemoDlgForm(caption, lines, parent).exec();
}

}  // namespace brantor
