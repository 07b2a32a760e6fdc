#include "ui/forms/window_teardown.h"

#include <QWidget>

namespace brantor {

void QuietenForTeardown(QWidget& window) {
  // Nothing inside the window is unblocked again: it goes with the window.
  for (QObject* inside : window.findChildren<QObject*>()) inside->blockSignals(true);
  window.blockSignals(true);
  window.hide();
}

}  // namespace brantor
