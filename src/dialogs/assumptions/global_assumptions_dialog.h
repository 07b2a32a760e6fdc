#pragma once

#include "ui/forms/brantor_dialog.h"

class QComboBox;
class QLayout;
class QSpinBox;
class QTabWidget;
class QToolBar;

namespace brantor {

class TGridView;
class TPercentEdit;
class TUpdateProperty;
class TdsPropertyAssumptions;
class TdsUnitAssumptions;
class VModel;

// "Global Assumptions": every property of the model with its global assumptions in a master
// grid, the focused property's units with their own values below, and side commands that set or
// step one column of every property at once. Every edit goes straight into the model; the grids
// read it afresh at every paint, so a fund of any size opens at once.
class TGlobalAssumptionsGridDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // model is not owned.
  explicit TGlobalAssumptionsGridDlgForm(VModel& model, QWidget* parent = nullptr);

  // True when anything was changed, so that the model has changes to save.
  static bool Execute(VModel& model, QWidget* parent = nullptr);

  bool Changed() const;
  TdsPropertyAssumptions& Properties() const { return *properties_; }
  TdsUnitAssumptions& Units() const { return *units_; }
  TGridView& PropertyGrid() const { return *propertyGrid_; }
  TGridView& UnitGrid() const { return *unitGrid_; }

 private:
  QLayout* NewToolBars();
  QWidget* NewChangesPanel();
  QWidget* NewRatesPage();
  QWidget* NewPeriodsPage();
  QWidget* NewBreaksPage();
  QWidget* NewCommandsPanel();
  // Applies update to the chosen column of every property, then shows the new values.
  void ApplyToAll(const TUpdateProperty& update, int column);
  void ApplyBreakRule();
  void SetApplyStates(bool apply);
  // The assumptions applied of the focused property into its included units, once the user
  // agrees.
  void CopyToUnits();
  void ShowChanges();
  void SetExpanded(bool expanded);
  void FocusedPropertyChanged();

  VModel& model_;
  bool commandsChanged_ = false;
  TdsPropertyAssumptions* properties_;
  TdsUnitAssumptions* units_;
  TGridView* propertyGrid_;
  TGridView* unitGrid_;
  QTabWidget* changes_ = nullptr;
  QComboBox* yieldColumn_ = nullptr;
  TPercentEdit* yieldValue_ = nullptr;
  TPercentEdit* yieldAdjust_ = nullptr;
  QComboBox* periodColumn_ = nullptr;
  QSpinBox* periodValue_ = nullptr;
  QComboBox* breakRule_ = nullptr;
  QToolBar* loadBar_ = nullptr;
};

}  // namespace brantor
