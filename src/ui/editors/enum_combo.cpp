/*
 * Keeps each choice's stored number as item data and adds a temporary last row for a number not
 * offered; Picked, run on index changes, removes that row.
 */
#include "ui/editors/enum_combo.h"

namespace brantor {

TEnumCombo::TEnumCombo(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &TEnumCombo::Picked);
}

void TEnumCombo::SetChoices(const TEnumChoices& choices) {
  const int value = Value();
  const bool hadValue = currentIndex() >= 0;
  // Forgotten before clear(), whose index change would otherwise have Picked remove a row already
  // gone.
  unknownIndex_.reset();
  clear();
  for (const TEnumChoice& choice : choices) addItem(choice.Image, choice.Caption, choice.Value);
  if (hadValue) SetValue(value);
}

int TEnumCombo::Value() const {
  return currentData().toInt();
}

void TEnumCombo::SetValue(int value) {
  if (unknownIndex_) {
    const int unknown = *unknownIndex_;
    unknownIndex_.reset();
    removeItem(unknown);
  }
  int index = findData(value);
  if (index < 0) {
    addItem(QString::number(value), value);
    index = count() - 1;
    // With three choices and an unlisted 7, this is row 3; recorded before selection so that
    // Picked keeps it.
    unknownIndex_ = index;
  }
  setCurrentIndex(index);
}

void TEnumCombo::Picked(int index) {
  if (!unknownIndex_ || index == *unknownIndex_) return;
  // The entry is the last one, so removing it leaves the picked index where it is.
  const int unknown = *unknownIndex_;
  unknownIndex_.reset();
  removeItem(unknown);
}

}  // namespace brantor
