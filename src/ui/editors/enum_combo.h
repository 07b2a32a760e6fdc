#pragma once

#include <QComboBox>
#include <optional>

#include "ui/grid/grid_data_source.h"

namespace brantor {

// A stored number chosen by caption. A stored value that is not among the choices is kept and
// shown as the number itself until the user picks a choice, so it survives a load and store.
class TEnumCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TEnumCombo(QWidget* parent = nullptr);

  void SetChoices(const TEnumChoices& choices);

  int Value() const;
  void SetValue(int value);

 private:
  // Drops the unknown value's entry once another is picked.
  void Picked(int index);

  std::optional<int> unknownIndex_;
};

}  // namespace brantor
