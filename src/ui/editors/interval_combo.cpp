/*
 * Fills the list from kIntervalChoices with the months as item data, so a stored 5 selects the
 * "Annual" entry and reads back as 12.
 */
#include "ui/editors/interval_combo.h"

#include "ui/editors/intervals.h"

namespace brantor {

TIntervalCombo::TIntervalCombo(QWidget* parent) : QComboBox(parent) {
  for (const TIntervalChoice& choice : kIntervalChoices) addItem(choice.Caption, choice.Months);
  SetValue(12);
}

int TIntervalCombo::Value() const {
  return currentData().toInt();
}

void TIntervalCombo::SetValue(int months) {
  setCurrentIndex(findData(ShownInterval(months)));
}

}  // namespace brantor
