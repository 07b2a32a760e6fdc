#pragma once

#include <QDialog>
#include <string>

#include "ui/forms/brantor_dialog.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace brantor {

class VFXScenarioManager;

// Lists the installation's exchange-rate scenarios with their dates and creates, edits and
// deletes them; every change is written at once, so the dialog only closes.
class TExchangeRatesDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TExchangeRatesDlgForm(VFXScenarioManager& scenarios, QWidget* parent = nullptr);

  // Over the installation's scenarios.
  static void Execute(QWidget* parent = nullptr);

 private:
  void Fill();
  void NewScenario();
  void EditScenario();
  void DeleteScenario();
  // The trimmed answer to "Enter Name"; empty also when the user cancels.
  std::string AskName();
  QTreeWidgetItem* AddRow(const std::string& name, double date);
  std::string SelectedName() const;

  VFXScenarioManager& scenarios_;
  QTreeWidget* list_;
};

}  // namespace brantor
