#include "ui/editors/formatted_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

#include "ui/editors/field_width.h"
#include "ui/editors/leaving_window.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

TFormattedEdit::TFormattedEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::editingFinished, this, &TFormattedEdit::Commit);
}

void TFormattedEdit::Commit() {
  Take(true);
}

void TFormattedEdit::CommitNow() {
  Take(false);
}

void TFormattedEdit::Take(bool waitWhileAway) {
  // Comparing with the shown text, not isModified(), also catches a setText by a script.
  if (!HoldsTypedText()) return;
  const std::optional<std::string> refusal = Read(text().trimmed().toStdString());
  if (refusal && waitWhileAway && !LeavingWindow(*this)) {
    if (toAnotherWindow_) return;
    if (FocusAwayFromFields(*this)) return AwaitButton();
  }
  ShowValue();
  if (refusal) Refuse(*refusal);
}

void TFormattedEdit::focusOutEvent(QFocusEvent* event) {
  // The line edit finishes its editing from inside its focus-out.
  toAnotherWindow_ = FocusGoneToAnotherWindow(event->reason());
  QLineEdit::focusOutEvent(event);
  toAnotherWindow_ = false;
}

void TFormattedEdit::AwaitButton() {
  auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (button == nullptr || button->window() != window()) return;
  // Connected after the button's own slots: when the button is Cancel, the window is left by the
  // time the text is read, and the text is dropped without a word.
  connect(button, &QAbstractButton::clicked, this, &TFormattedEdit::CommitNow,
          static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::SingleShotConnection));
}

void TFormattedEdit::Refuse(const std::string& warning) {
  // Text abandoned with the window is no one's concern any more.
  if (LeavingWindow(*this)) return;
  refused_ = true;
  // Queued on the application, so the warning still comes when the form closed meanwhile.
  QTimer::singleShot(0, qApp, [edit = QPointer(this), boxes = messageBoxes_, text = warning] {
    if (edit) edit->refused_ = false;
    (boxes != nullptr ? *boxes : ProgramMessageBoxes()).Warning(text);
  });
}

bool TFormattedEdit::Accepts() {
  CommitNow();
  if (!refused_) {
    const std::optional<std::string> refusal = HeldRefusal();
    if (!refusal) return true;
    Refuse(*refusal);
  }
  setFocus();
  selectAll();
  return false;
}

void TFormattedEdit::ShowValue() {
  shown_ = QString::fromStdString(Shown());
  setText(shown_);
  WidenFor(*this, shown_);
  // A field not being typed into shows its value from the start, not scrolled to the end.
  if (!hasFocus()) setCursorPosition(0);
}

}  // namespace brantor
