#pragma once

#include <QDialog>

#include "ui/forms/field_binder.h"

class QDialogButtonBox;

namespace brantor {

// The base of every dialog: its form in Body(), "OK" (the default button) and "Cancel" below,
// centred on its parent's window, or on the active main window, when shown, with the focus in
// the form's first field unless the dialog put it on another. OK reads what was typed and stays on
// a field or cell whose typed text it refused; otherwise it stores every bound field into the
// edited object and closes only when Validate() agrees. Tab comes to the buttons last, and Enter
// presses OK wherever the focus stands outside a multi-line text or an open list.
class TBrantorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TBrantorDialog(QWidget* parent = nullptr);
  // A dialog destroyed while shown runs none of its own code as it goes.
  ~TBrantorDialog() override;

  // Where the form goes: a Designer form's setupUi(Body()), or a layout built in code.
  QWidget* Body() const { return body_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  // The editors bound to the edited object's fields; Load them once the form is filled in.
  TFieldBinder& Fields() { return fields_; }

  void accept() override;

 protected:
  // Checks the stored object; false keeps the dialog open (after saying why).
  virtual bool Validate() { return true; }
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* body_;
  QDialogButtonBox* buttons_;
  TFieldBinder fields_;
};

}  // namespace brantor
