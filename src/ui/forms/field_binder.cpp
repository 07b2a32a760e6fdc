/*
 * Each binding call pairs an editor with a field as two closures, one filling the editor and one
 * writing back, and Custom appends the pair to a single list. Load and Store run down that list in
 * the order of binding. The closures keep the editor's pointer and a reference to the field, so
 * both must still exist whenever either is called.
 */
#include "ui/forms/field_binder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/interval_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/editors/profile_combo.h"

namespace brantor {

// Defined here because the header only declares the editor classes; just the bindings in this file
// can use it.
template <typename Editor, typename Field>
TFieldBinder& TFieldBinder::Values(Editor* editor, Field& field) {
  return Custom([editor, &field] { editor->SetValue(field); },
                [editor, &field] { field = editor->Value(); });
}

TFieldBinder& TFieldBinder::Text(QLineEdit* edit, std::string& field) {
  return Custom([edit, &field] { edit->setText(QString::fromStdString(field)); },
                [edit, &field] { field = edit->text().toStdString(); });
}

TFieldBinder& TFieldBinder::Amount(TMoneyEdit* edit, Money& field) {
  return Values(edit, field);
}

TFieldBinder& TFieldBinder::Amount(TMoneyEdit* edit, double& field) {
  // The amount is converted to Money and back, so Store writes the converted figure even when the
  // user changed nothing.
  return Custom([edit, &field] { edit->SetValue(Money::FromDouble(field)); },
                [edit, &field] { field = edit->Value().ToDouble(); });
}

TFieldBinder& TFieldBinder::Percent(TPercentEdit* edit, double& field) {
  return Number(edit, field);
}

TFieldBinder& TFieldBinder::Number(TNumberEdit* edit, double& field) {
  return Values(edit, field);
}

TFieldBinder& TFieldBinder::Integer(QSpinBox* edit, int& field) {
  return Custom([edit, &field] { edit->setValue(field); },
                [edit, &field] {
                  // Typed digits not yet taken by the spin box count too.
                  edit->interpretText();
                  field = edit->value();
                });
}

TFieldBinder& TFieldBinder::Date(TDateEdit* edit, TDateTime& field) {
  return Values(edit, field);
}

TFieldBinder& TFieldBinder::Boolean(QCheckBox* edit, bool& field) {
  return Custom([edit, &field] { edit->setChecked(field); },
                [edit, &field] { field = edit->isChecked(); });
}

TFieldBinder& TFieldBinder::Interval(TIntervalCombo* combo, int& field) {
  return Values(combo, field);
}

TFieldBinder& TFieldBinder::Profile(TProfileCombo* combo, VObject*& field) {
  return Values(combo, field);
}

TFieldBinder& TFieldBinder::Enumeration(TEnumCombo* combo, int& field) {
  return Values(combo, field);
}

TFieldBinder& TFieldBinder::Flag(QCheckBox* edit, std::uint8_t& bits, std::uint8_t mask) {
  // With bits 5 and mask 4 the box is ticked; unticking it stores 1, leaving the other bits alone.
  return Custom([edit, &bits, mask] { edit->setChecked((bits & mask) != 0); },
                [edit, &bits, mask] {
                  bits = static_cast<std::uint8_t>(edit->isChecked() ? bits | mask : bits & ~mask);
                });
}

TFieldBinder& TFieldBinder::Custom(std::function<void()> load, std::function<void()> store) {
  bindings_.push_back({std::move(load), std::move(store)});
  return *this;
}

void TFieldBinder::Load() const {
  for (const TBinding& binding : bindings_) binding.Load();
}

// Where two bindings share a field, the later one's value stays.
void TFieldBinder::Store() const {
  for (const TBinding& binding : bindings_) binding.Store();
}

// The header's enumeration template calls this and SetComboValue, since TEnumCombo is an
// incomplete type there.
int TFieldBinder::ComboValue(TEnumCombo* combo) {
  return combo->Value();
}

void TFieldBinder::SetComboValue(TEnumCombo* combo, int value) {
  combo->SetValue(value);
}

}  // namespace brantor
