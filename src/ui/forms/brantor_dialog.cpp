#include "ui/forms/brantor_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/forms/dialog_buttons.h"
#include "ui/forms/first_field.h"
#include "ui/forms/typed_text.h"
#include "ui/forms/window_teardown.h"

namespace brantor {

namespace {

// The window to centre on: the parent's, else the active main window, else any shown one.
QWidget* CentreWindow(const QWidget& dialog) {
  if (QWidget* parent = dialog.parentWidget()) return parent->window();
  if (auto* active = qobject_cast<QMainWindow*>(QApplication::activeWindow())) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) return widget;
  }
  return nullptr;
}

}  // namespace

TBrantorDialog::TBrantorDialog(QWidget* parent)
    : QDialog(parent),
      body_(new QWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  buttons_->button(QDialogButtonBox::Ok)->setObjectName("OK");
  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons_->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
  connect(buttons_, &QDialogButtonBox::accepted, this, &TBrantorDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &TBrantorDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(body_);
  layout->addWidget(buttons_);
}

TBrantorDialog::~TBrantorDialog() {
  // A derived dialog's members are gone by now: none of its slots may run while Qt hides it.
  QuietenForTeardown(*this);
}

void TBrantorDialog::accept() {
  // A field or cell whose typed text is refused keeps the dialog open on it, rather than close
  // with the value it kept in place of what the user typed.
  if (!ReadTypedText(*this)) return;
  fields_.Store();
  if (!Validate()) return;
  QDialog::accept();
}

void TBrantorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window system's own show (restoring from minimised) keeps where the user put the dialog.
  if (event->spontaneous()) return;
  SettleDialogButtons(*this);
  // The buttons are made before the form's fields, so Qt would start on OK, where the first
  // letters typed go nowhere and the first Space accepts the dialog.
  FocusFirstField(*body_);
  if (const QWidget* window = CentreWindow(*this)) {
    QRect frame = frameGeometry();
    frame.moveCenter(window->frameGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace brantor
