#pragma once

#include <QFrame>

#include "core/model/assumptions/break.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace brantor {

class TDateEdit;

// One break on a panel: a break on a date (Absolute) or a number of years into the lease
// (Relative), who may break, and "Activate", which makes it the break the Selected rule uses.
class TBreakPanelForm : public QFrame {
  Q_OBJECT

 public:
  explicit TBreakPanelForm(QWidget* parent = nullptr);

  void LoadBreak(const VBreak& brk);
  VBreak SaveBreak() const;

 signals:
  void Activated();

 private:
  // The date for an Absolute break, the years for a Relative one.
  void UpdateBreakControls();

  QButtonGroup* type_;
  QLabel* dateLabel_;
  TDateEdit* date_;
  QLabel* yearsLabel_;
  QSpinBox* years_;
  QCheckBox* tenant_;
  QCheckBox* landlord_;
};

// The panel that stands for no break: "Activate" leaves no break active.
class TNoBreakPanelForm : public QFrame {
  Q_OBJECT

 public:
  explicit TNoBreakPanelForm(QWidget* parent = nullptr);

 signals:
  void Activated();
};

}  // namespace brantor
