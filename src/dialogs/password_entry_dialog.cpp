#include "dialogs/password_entry_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/forms/dialog_buttons.h"

namespace brantor {

namespace {

// The window that opened dialog gets the keyboard back: when a confirmation and the dialog that
// asked for it close together, the window system would otherwise leave no window active.
void GiveBackTheKeyboard(const QDialog& dialog) {
  if (dialog.parentWidget() == nullptr) return;
  QWidget* opener = dialog.parentWidget()->window();
  if (opener->isVisible()) opener->activateWindow();
}

}  // namespace

VPasswordEntryDialog::VPasswordEntryDialog(const QString& caption, const QString& label,
                                           const QString& editName, QWidget* parent)
    : QDialog(parent), layout_(new QVBoxLayout(this)), edit_(new QLineEdit) {
  setWindowTitle(caption);
  // A fixed border: the dialog keeps the size its contents need.
  layout_->setSizeConstraint(QLayout::SetFixedSize);

  edit_->setObjectName(editName);
  edit_->setEchoMode(QLineEdit::Password);
  // Each typed character shows as a star whatever the style draws by default.
  edit_->setStyleSheet("lineedit-password-character: 42");
  edit_->setMinimumWidth(220);
  auto* row = new QFormLayout;
  row->addRow(label, edit_);
  layout_->addLayout(row);
  belowIndex_ = layout_->count();

  auto* ok = new QPushButton("OK");
  ok->setObjectName("btnOK");
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("btnCancel");
  // OK is left to OkClicked, so the box is given it only for its place.
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  // Made default once in the dialog, so that it stays the default when the focus passes over it.
  ok->setDefault(true);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout_->addWidget(buttons);
}

QString VPasswordEntryDialog::Text() const {
  return edit_->text();
}

void VPasswordEntryDialog::SetText(const QString& text) {
  edit_->setText(text);
}

void VPasswordEntryDialog::showEvent(QShowEvent* event) {
  // The texts above and below the password come after the buttons were made.
  SettleDialogButtons(*this);
  QDialog::showEvent(event);
}

void VPasswordEntryDialog::AddAbove(QWidget* widget) {
  layout_->insertWidget(0, widget);
  ++belowIndex_;
}

void VPasswordEntryDialog::AddBelow(QWidget* widget) {
  layout_->insertWidget(belowIndex_++, widget);
}

void VPasswordEntryDialog::OkClicked() {
  accept();
}

bool VPasswordEntryDialog::Run(VPasswordEntryDialog& dialog, std::string& password) {
  const int answer = dialog.exec();
  GiveBackTheKeyboard(dialog);
  if (answer != QDialog::Accepted) return false;
  password = dialog.Text().toStdString();
  return true;
}

}  // namespace brantor
