#include "ui/editors/formatted_edit.h"

#include "ui/editors/field_width.h"

namespace brantor {

TFormattedEdit::TFormattedEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::editingFinished, this, &TFormattedEdit::Commit);
}

void TFormattedEdit::Commit() {
  // Comparing with the shown text, not isModified(), also catches a setText by a script.
  if (text() == shown_) return;
  Read(text().trimmed().toStdString());
  ShowValue();
}

void TFormattedEdit::ShowValue() {
  shown_ = QString::fromStdString(Shown());
  setText(shown_);
  WidenFor(*this, shown_);
  // A field not being typed into shows its value from the start, not scrolled to the end.
  if (!hasFocus()) setCursorPosition(0);
}

}  // namespace brantor
