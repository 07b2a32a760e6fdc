#pragma once

#include <QPushButton>
#include <QString>

namespace brantor {

// A button beside a form's lists, found by its object name; Enter still presses the dialog's OK.
inline QPushButton* NewSideButton(const QString& caption, const QString& objectName) {
  auto* button = new QPushButton(caption);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

}  // namespace brantor
