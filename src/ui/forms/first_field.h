#pragma once

class QWidget;

namespace brantor {

// The first widget inside form, in tab order, that takes the user's input: an editor or text
// that is not read-only, a combo box, a check or radio button, a grid; null when there is none.
// Push buttons, tab bars and read-only texts are passed over.
QWidget* FirstEditableField(QWidget& form);

// The first widget inside form, in tab order, that takes the focus, tab bars aside; null when
// none does.
QWidget* FirstFocusable(QWidget& form);

// Gives the focus to FirstEditableField, else to FirstFocusable, unless a widget inside form
// already has it (a field a dialog chose to start on), so that the first keys typed go into the
// form rather than to the dialog's buttons.
void FocusFirstField(QWidget& form);

}  // namespace brantor
