/*
 * Resizes a window from its parent's top-level window or, without a parent, from a visible
 * QMainWindow.
 */
#include "dialogs/dcf/dialog/main_window_size.h"

#include <QApplication>
#include <QMainWindow>

namespace brantor {

void SizeToMainWindow(QWidget& window, QWidget* parent) {
  QWidget* main = parent != nullptr ? parent->window() : nullptr;
  if (main == nullptr) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) main = widget;
    }
  }
  // When the window is its own reference, its size is left alone.
  if (main == nullptr || main == &window) return;
  // Multiplying first matters in integers: a frame height of 900 gives 4500 / 6 = 750, whereas 5 /
  // 6 alone is 0.
  window.resize(main->width(), main->frameGeometry().height() * 5 / 6);
}

}  // namespace brantor
