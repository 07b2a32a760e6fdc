#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QString>

namespace brantor {

constexpr const char* kBesideField = "brantorBesideField";

// Marks a button standing beside a form's fields or lists (Clear, "...", Add): Enter on it,
// focused, still presses the dialog's default, as in the field.
inline void MarkBesideField(QAbstractButton& button) {
  button.setProperty(kBesideField, true);
  if (auto* push = qobject_cast<QPushButton*>(&button)) push->setAutoDefault(false);
}

inline bool IsBesideField(const QAbstractButton& button) {
  return button.property(kBesideField).toBool();
}

// A button beside a form's lists, found by its object name.
inline QPushButton* NewSideButton(const QString& caption, const QString& objectName) {
  auto* button = new QPushButton(caption);
  button->setObjectName(objectName);
  MarkBesideField(*button);
  return button;
}

}  // namespace brantor
