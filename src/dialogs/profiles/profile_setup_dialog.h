#pragma once

#include <memory>

#include "dialogs/profiles/profile_setup.h"
#include "ui/forms/brantor_dialog.h"

class QComboBox;
class QPushButton;

namespace brantor {

class VModel;

// Points every unit in a setup's scope at one capitalisation, growth or indexation profile, and
// adds new profiles on the way. Every change goes into the model at once; "Close" undoes nothing.
class TProfileSetupDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // model's views are told of every profile added or assigned; it is not owned.
  TProfileSetupDlgForm(std::unique_ptr<TProfileSetup> setup, VModel& model,
                       QWidget* parent = nullptr);

  // True when a profile was added or assigned, so that the model has changed.
  static bool Execute(std::unique_ptr<TProfileSetup> setup, VModel& model,
                      QWidget* parent = nullptr);
  static bool ExecuteProperty(VProperty& property, VModel& model, QWidget* parent = nullptr);
  // The units of portfolio, offered the master portfolio's profiles.
  static bool ExecutePortfolio(VCustomPortfolio& portfolio, VModel& model,
                               QWidget* parent = nullptr);

 private:
  TProfileType Type() const;
  void FillProfiles();
  void UpdateButtons();
  void AddProfile();
  void UpdateUnits();
  // A new profile of the chosen type, given to its list when its editor is confirmed.
  VObject* NewProfile();
  void Changed();

  std::unique_ptr<TProfileSetup> setup_;
  VModel& model_;
  bool changed_ = false;
  QComboBox* cmbProfileType_;
  QComboBox* cmbProfile_;
  QPushButton* btnUpdate_;
};

}  // namespace brantor
