/*
 * Asks for a file name and a password, leaving the choice of file to ChooseFile in the derived
 * dialogs. Names typed, browsed for or set by code all lead to EnablePassword, which opens or
 * closes the password edit by the file's suffix. Derived dialogs add their own widgets between the
 * password row and the buttons.
 */
#include "dialogs/pisces_file_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/forms/dialog_buttons.h"

namespace brantor {

VPISCESFileDialog::VPISCESFileDialog(const QString& caption, QWidget* parent)
    : QDialog(parent),
      layout_(new QVBoxLayout(this)),
      fileName_(new QLineEdit),
      password_(new QLineEdit) {
  setWindowTitle(caption);
  layout_->setSizeConstraint(QLayout::SetFixedSize);

  fileName_->setObjectName("FileName");
  fileName_->setMinimumWidth(320);
  auto* browse = new QToolButton;
  browse->setObjectName("btnBrowse");
  browse->setText("...");
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileName_);
  fileRow->addWidget(browse);
  password_->setObjectName("Password");
  password_->setEchoMode(QLineEdit::Password);
  password_->setStyleSheet("lineedit-password-character: 42");
  auto* rows = new QFormLayout;
  rows->addRow("File Name:", fileRow);
  rows->addRow("Password:", password_);
  layout_->addLayout(rows);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The buttons must stay the last item in the layout, as AddBelow counts on it.
  layout_->addWidget(buttons);

  connect(browse, &QToolButton::clicked, this, [this] { Browse(); });
  // Sent when Enter is pressed or the edit loses the focus, not at each letter, so the password
  // edit follows once the name is finished.
  connect(fileName_, &QLineEdit::editingFinished, this, [this] { EnablePassword(); });
  // The name is still empty and has no suffix, so the password starts disabled.
  EnablePassword();
}

QString VPISCESFileDialog::FileName() const {
  return fileName_->text();
}

void VPISCESFileDialog::SetFileName(const QString& fileName) {
  fileName_->setText(fileName);
  // Setting text by code does not emit editingFinished, so the check is made here.
  EnablePassword();
}

QString VPISCESFileDialog::Password() const {
  return password_->text();
}

void VPISCESFileDialog::showEvent(QShowEvent* event) {
  // The versions come below the password, after the buttons were made.
  SettleDialogButtons(*this);
  QDialog::showEvent(event);
}

// Inserts just before the buttons, so widgets appear in the order they are added: the first goes
// to index 1, the next to index 2.
void VPISCESFileDialog::AddBelow(QWidget* widget) {
  layout_->insertWidget(layout_->count() - 1, widget);
}

void VPISCESFileDialog::Browse() {
  const QString chosen = ChooseFile();
  // An empty answer means the user cancelled, and the earlier name stays.
  if (!chosen.isEmpty()) SetFileName(chosen);
}

void VPISCESFileDialog::EnablePassword() {
  // Only the part after the last dot counts: rent.CPI enables the password, rent.cpi.xml does not.
  password_->setEnabled(QFileInfo(fileName_->text()).suffix().compare("cpi", Qt::CaseInsensitive) ==
                        0);
}

}  // namespace brantor
