#pragma once

class QDialog;

namespace brantor {

// Settles how the keyboard meets a dialog's buttons, once its form is built: Tab comes to the
// button box last, after every field of the page. As on every desktop, Enter presses the button
// that has the focus (Cancel cancels), but for a side button beside a field (NewSideButton, "..."),
// and the dialog's default from a field.
void SettleDialogButtons(QDialog& dialog);

}  // namespace brantor
