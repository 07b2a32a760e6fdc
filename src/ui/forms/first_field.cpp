#include "ui/forms/first_field.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

namespace brantor {

namespace {

bool TakesInput(const QWidget& widget) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return !edit->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) return !spin->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) return !plain->isReadOnly();
  return qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QCheckBox*>(&widget) != nullptr ||
         qobject_cast<const QRadioButton*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

// A widget that hands its focus to another (a tab widget to its tab bar) is judged by that one,
// which comes in the chain too.
bool CanTakeFocus(const QWidget& widget, const QWidget& form) {
  return widget.focusProxy() == nullptr && (widget.focusPolicy() & Qt::TabFocus) != 0 &&
         widget.isEnabled() && widget.isVisibleTo(&form);
}

}  // namespace

QWidget* FirstEditableField(QWidget& form) {
  for (QWidget* widget = form.nextInFocusChain(); widget != &form;
       widget = widget->nextInFocusChain()) {
    if (!form.isAncestorOf(widget) || !CanTakeFocus(*widget, form)) continue;
    // A combo box's own line edit stands for the combo box.
    if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) continue;
    if (TakesInput(*widget)) return widget;
  }
  return nullptr;
}

QWidget* FirstFocusable(QWidget& form) {
  for (QWidget* widget = form.nextInFocusChain(); widget != &form;
       widget = widget->nextInFocusChain()) {
    // A tab bar is passed over: the page shown is the one to start on.
    if (form.isAncestorOf(widget) && CanTakeFocus(*widget, form) &&
        qobject_cast<QTabBar*>(widget) == nullptr)
      return widget;
  }
  return nullptr;
}

void FocusFirstField(QWidget& form) {
  const QWidget* current = form.window()->focusWidget();
  if (current != nullptr && form.isAncestorOf(current)) return;
  QWidget* field = FirstEditableField(form);
  // A page of buttons only (each opening a dialog of its own) starts on its first button.
  if (field == nullptr) field = FirstFocusable(form);
  if (field != nullptr) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace brantor
