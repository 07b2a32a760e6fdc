#include "ui/editors/leaving_window.h"

#include <QAbstractButton>
#include <QApplication>

namespace brantor {

bool LeavingWindow(const QWidget& widget) {
  const QWidget& window = *widget.window();
  // A window never shown has no handle yet; one shown and hidden again keeps it. Hidden, not
  // invisible: the focus leaves a window being hidden before it counts as invisible.
  return window.windowHandle() != nullptr && window.isHidden();
}

bool FocusAwayFromFields(const QWidget& widget) {
  // The focus moves to its new widget before the old one hears of it. A tick box or a choice of
  // buttons is a field.
  const auto* button = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
  return button != nullptr && button->window() == widget.window() && !button->isCheckable();
}

bool FocusGoneToAnotherWindow(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason;
}

}  // namespace brantor
