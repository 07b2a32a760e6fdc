#pragma once

#include <QWidget>
#include <initializer_list>

namespace brantor {

// Tab moves through widgets in the order given, whatever order they were made in.
inline void SetTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace brantor
