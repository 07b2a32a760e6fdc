#pragma once

#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace brantor {

class VGlobalAssumptions;

// "Assumptions": a property's own assumptions of each kind, each with the Apply box that makes
// it replace the units' values. The growth and indexation profiles are edited in their own
// dialog, which keeps its changes whatever this one's answer.
class TAssumptionsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // Stores into assumptions (not owned) only when OK is pressed.
  explicit TAssumptionsDlgForm(VGlobalAssumptions& assumptions, QWidget* parent = nullptr);

  // True on OK.
  static bool Execute(VGlobalAssumptions& assumptions, QWidget* parent = nullptr);

 private:
  QWidget* NewRatesPage();
  QWidget* NewExitRatesPage();
  QWidget* NewGrowthPage();
  QWidget* NewLeasePage();
  // Each page's controls follow its Apply box; their values stay and are stored on OK.
  void UpdateApplyControls();

  VGlobalAssumptions& assumptions_;
  QTabWidget* pages_;
  QCheckBox* applyRates_ = nullptr;
  QCheckBox* applyExitRates_ = nullptr;
  QCheckBox* applyGrowth_ = nullptr;
  QCheckBox* applyIndexation_ = nullptr;
  QCheckBox* applyRentFree_ = nullptr;
  QCheckBox* applyFinalVoid_ = nullptr;
  QCheckBox* applyBreak_ = nullptr;
  QWidget* pnlRates_ = nullptr;
  QWidget* pnlExitRates_ = nullptr;
  QWidget* pnlRentFree_ = nullptr;
  QWidget* pnlFinalVoid_ = nullptr;
  QWidget* pnlBreak_ = nullptr;
  QPushButton* btnGrowth_ = nullptr;
  QPushButton* btnIndexation_ = nullptr;
};

}  // namespace brantor
