#include "ui/forms/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace brantor {

namespace {

// The button box of the dialog that holds widget, if any.
QDialogButtonBox* BoxOf(const QWidget& widget, const QDialog& dialog) {
  auto* box = qobject_cast<QDialogButtonBox*>(widget.parentWidget());
  return box != nullptr && box->window() == &dialog ? box : nullptr;
}

bool IsAccept(QPushButton& button, const QDialog& dialog) {
  QDialogButtonBox* box = BoxOf(button, dialog);
  return box != nullptr && box->buttonRole(&button) == QDialogButtonBox::AcceptRole;
}

// A push button given the focus becomes the default until it loses it; Enter on Cancel, or on a
// button beside a list, would then press that button rather than confirm the dialog.
void KeepDefault(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->window() == &dialog && !IsAccept(*button, dialog)) button->setAutoDefault(false);
  }
}

}  // namespace

void SettleDialogButtons(QDialog& dialog) {
  KeepDefault(dialog);
}

}  // namespace brantor
