#include "ui/editors/formatted_edit.h"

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
  // Return finishes the editing without moving the focus.
  connect(this, &QLineEdit::editingFinished, this, &TFormattedEdit::Commit);
}

void TFormattedEdit::Commit() {
  // Comparing with the shown text, not isModified(), also catches a setText by a script.
  // Text refused once stays as typed for the user to mend; the next act refuses it again.
  if (!HoldsTypedText() || refusedText_ == text()) return;
  const std::optional<std::string> refusal = Read(text().trimmed().toStdString());
  if (refusal && !LeavingWindow(*this) && (toAnotherWindow_ || FocusAwayFromFields(*this)))
    return AwaitField();
  disconnect(awaiting_);
  if (refusal) {
    refusedText_ = text();
    return Refuse(*refusal);
  }
  ShowValue();
  emit Taken();
}

void TFormattedEdit::focusOutEvent(QFocusEvent* event) {
  // Qt sends editingFinished only for text changed since it last sent it, so the edit reads on
  // its own whatever it was left with.
  toAnotherWindow_ = FocusGoneToAnotherWindow(event->reason());
  QLineEdit::focusOutEvent(event);
  Commit();
  toAnotherWindow_ = false;
}

void TFormattedEdit::AwaitField() {
  if (!awaiting_)
    awaiting_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void TFormattedEdit::FocusMoved(QWidget* now) {
  // Back in the edit, the text is read when the edit is left again.
  if (now == this) return static_cast<void>(disconnect(awaiting_));
  // Still away: in another window, or on a button.
  if (now == nullptr || now->window() != window()) return;
  Commit();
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
  std::optional<std::string> refusal;
  if (HoldsTypedText()) {
    refusal = Read(text().trimmed().toStdString());
    disconnect(awaiting_);
    if (!refusal) {
      ShowValue();
      emit Taken();
    }
  } else if (!refused_) {
    refusal = HeldRefusal();
  }
  // A refusal given as the text was left stands; the warning is not given twice.
  if (refusal && !refused_) Refuse(*refusal);
  if (refusal) refusedText_ = text();
  if (!refused_) return true;
  setFocus();
  selectAll();
  return false;
}

void TFormattedEdit::ShowValue() {
  shown_ = QString::fromStdString(Shown());
  refusedText_.reset();
  setText(shown_);
  WidenFor(*this, shown_);
  // A field not being typed into shows its value from the start, not scrolled to the end.
  if (!hasFocus()) setCursorPosition(0);
}

}  // namespace brantor
