#pragma once

#include <QLineEdit>

namespace brantor {

// widget, named name, so that tests and saved layouts find it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

inline QLineEdit* NewText(const char* name) {
  return Named(new QLineEdit, name);
}

}  // namespace brantor
