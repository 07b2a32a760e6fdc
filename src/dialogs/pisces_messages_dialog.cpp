#include "dialogs/pisces_messages_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brantor {

TPISCESMsgDlgForm::TPISCESMsgDlgForm(const std::string& caption, const std::string& message,
                                     const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromStdString(caption));
  resize(557, 357);
  auto* layout = new QVBoxLayout(this);
  auto* headline = new QLabel(QString::fromStdString(message));
  headline->setObjectName("Message");
  layout->addWidget(headline);
  auto* messages = new QPlainTextEdit;
  messages->setObjectName("Messages");
  messages->setReadOnly(true);
  messages->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (const std::string& line : lines) messages->appendPlainText(QString::fromStdString(line));
  layout->addWidget(messages);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton("Close", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TPISCESMsgDlgForm::Execute(const std::string& caption, const std::string& message,
                                const std::vector<std::string>& lines, QWidget* parent) {
  TPISCESMsgDlgForm dialog(caption, message, lines, parent);
  dialog.exec();
}

}  // namespace brantor
