#pragma once

class QDialog;

namespace brantor {

// Settles how the keyboard meets a dialog's buttons, once its form is built: Enter presses the
// dialog's default button wherever the focus stands outside a multi-line text or an open list,
// since no other button takes over as default on getting the focus. OK, with the focus, is
// still pressed by Enter where the dialog's default is another button. Tab comes to the button
// box last, after every field of the page.
void SettleDialogButtons(QDialog& dialog);

}  // namespace brantor
