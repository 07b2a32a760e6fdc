#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/identity/object.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TIntervalCombo;
class TMoneyEdit;
class TNumberEdit;
class TPercentEdit;
class TProfileCombo;

// Binds a form's editors to the fields of the object it edits, in one list: Load fills every
// editor from its field, Store writes every editor back. The fields must outlive the binder.
class TFieldBinder {
 public:
  TFieldBinder& Text(QLineEdit* edit, std::string& field);
  TFieldBinder& Amount(TMoneyEdit* edit, Money& field);
  // An amount the model holds as a floating-point number.
  TFieldBinder& Amount(TMoneyEdit* edit, double& field);
  TFieldBinder& Percent(TPercentEdit* edit, double& field);
  TFieldBinder& Number(TNumberEdit* edit, double& field);
  TFieldBinder& Integer(QSpinBox* edit, int& field);
  TFieldBinder& Date(TDateEdit* edit, TDateTime& field);
  TFieldBinder& Boolean(QCheckBox* edit, bool& field);
  // One flag of a set held as bits: the box is ticked when bits has mask's bit.
  TFieldBinder& Flag(QCheckBox* edit, std::uint8_t& bits, std::uint8_t mask);
  TFieldBinder& Interval(TIntervalCombo* combo, int& field);
  TFieldBinder& Profile(TProfileCombo* combo, VObject*& field);
  TFieldBinder& Enumeration(TEnumCombo* combo, int& field);
  // An enumeration field of its own type, held as its number.
  template <typename E>
  requires std::is_enum_v<E> TFieldBinder& Enumeration(TEnumCombo* combo, E& field);
  // A field reached through its object's own accessors.
  TFieldBinder& Custom(std::function<void()> load, std::function<void()> store);

  void Load() const;
  void Store() const;

 private:
  // An editor with Value() and SetValue() of the field's type.
  template <typename Editor, typename Field>
  TFieldBinder& Values(Editor* editor, Field& field);
  static int ComboValue(TEnumCombo* combo);
  static void SetComboValue(TEnumCombo* combo, int value);

  struct TBinding {
    std::function<void()> Load;
    std::function<void()> Store;
  };
  std::vector<TBinding> bindings_;
};

template <typename E>
requires std::is_enum_v<E> TFieldBinder& TFieldBinder::Enumeration(TEnumCombo* combo, E& field) {
  return Custom([combo, &field] { SetComboValue(combo, static_cast<int>(field)); },
                [combo, &field] { field = static_cast<E>(ComboValue(combo)); });
}

}  // namespace brantor
