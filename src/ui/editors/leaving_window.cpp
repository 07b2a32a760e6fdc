#include "ui/editors/leaving_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>

namespace brantor {

bool LeavingWindow(const QWidget& widget) {
  const QWidget& window = *widget.window();
  // A window never shown has no handle yet; one shown and hidden again keeps it. Hidden, not
  // invisible: the focus leaves a window being hidden before it counts as invisible.
  if (window.windowHandle() != nullptr && window.isHidden()) return true;
  // A click takes the focus to its button before the button acts.
  auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (button == nullptr || button->window() != &window) return false;
  auto* buttons = qobject_cast<QDialogButtonBox*>(button->parentWidget());
  return buttons != nullptr && buttons->buttonRole(button) == QDialogButtonBox::RejectRole;
}

}  // namespace brantor
