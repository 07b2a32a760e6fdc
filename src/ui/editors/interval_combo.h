#pragma once

#include <QComboBox>

namespace brantor {

// An interval list: "Monthly", "Quarterly", "Half-Yearly", "Annual"; a stored value that is none
// of 1, 3, 6 or 12 months shows as "Annual" and is given back as 12.
class TIntervalCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TIntervalCombo(QWidget* parent = nullptr);

  int Value() const;
  void SetValue(int months);
};

}  // namespace brantor
