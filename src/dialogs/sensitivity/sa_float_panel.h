#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

namespace brantor {

class TNumberEdit;
class TSACategory;

// The step of the category being edited: "Step:", "Variance:" (amount or percentage, unless the
// category fixes it) and "Steps:"; embedded in the sensitivity window.
class TSAFloatPanelForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSAFloatPanelForm(QWidget* parent = nullptr);

  void LoadCategory(const TSACategory& category);
  void SaveCategory(TSACategory& category) const;

  TNumberEdit* Step;
  QComboBox* Variance;
  QSpinBox* StepCount;

 private:
  void UpdateStepFormat();

  const TSACategory* category_ = nullptr;
};

}  // namespace brantor
