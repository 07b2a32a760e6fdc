#include "ui/editors/leaving_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>

namespace brantor {

bool LeavingWindow(const QWidget& widget) {
  const QWidget& window = *widget.window();
  // A window never shown has no handle yet; one shown and hidden again keeps it. Hidden, not
  // invisible: the focus leaves a window being hidden before it counts as invisible.
  return window.windowHandle() != nullptr && window.isHidden();
}

bool IsActingButton(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) != nullptr &&
         qobject_cast<const QCheckBox*>(&widget) == nullptr &&
         qobject_cast<const QRadioButton*>(&widget) == nullptr;
}

bool FocusAwayFromFields(const QWidget& widget) {
  // The focus moves to its new widget before the old one hears of it.
  const QWidget* focus = QApplication::focusWidget();
  // A menu bar takes the focus as its menu is left by Escape, the text not read yet.
  return focus != nullptr && focus->window() == widget.window() &&
         (IsActingButton(*focus) || qobject_cast<const QMenuBar*>(focus) != nullptr);
}

bool FocusGoneToAnotherWindow(Qt::FocusReason reason) {
  // A menu opened to be read, from its bar or by Alt, leaves the text as it is too.
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace brantor
