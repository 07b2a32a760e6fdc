#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/identity/object.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace brantor {

class TDateEdit;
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
  TFieldBinder& Percent(TPercentEdit* edit, double& field);
  TFieldBinder& Number(TNumberEdit* edit, double& field);
  TFieldBinder& Integer(QSpinBox* edit, int& field);
  TFieldBinder& Date(TDateEdit* edit, TDateTime& field);
  TFieldBinder& Boolean(QCheckBox* edit, bool& field);
  TFieldBinder& Interval(TIntervalCombo* combo, int& field);
  TFieldBinder& Profile(TProfileCombo* combo, VObject*& field);
  // A field reached through its object's own accessors.
  TFieldBinder& Custom(std::function<void()> load, std::function<void()> store);

  void Load() const;
  void Store() const;

 private:
  // An editor with Value() and SetValue() of the field's type.
  template <typename Editor, typename Field>
  TFieldBinder& Values(Editor* editor, Field& field);

  struct TBinding {
    std::function<void()> Load;
    std::function<void()> Store;
  };
  std::vector<TBinding> bindings_;
};

}  // namespace brantor
