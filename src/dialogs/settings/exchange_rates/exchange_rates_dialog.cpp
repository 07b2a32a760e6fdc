/*
 * Lists exchange-rate scenarios and passes each action on to the scenario manager. A row is added,
 * updated or removed only after the user's input has been accepted and the manager has been
 * called, so the list follows the manager without being filled again. The selected row's name is
 * the key for editing and deleting.
 */
#include "dialogs/settings/exchange_rates/exchange_rates_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/currencies/fx_scenario_manager.h"
#include "core/options/options.h"
#include "core/runtime/dates.h"
#include "core/runtime/text_compare.h"
#include "dialogs/currencies/currency_scenario_dialog.h"
#include "dialogs/settings/exchange_rates/scenario_name.h"
#include "ui/editors/editor_text.h"
#include "ui/forms/push_button.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

enum { kName, kDate };

VMessageBoxes& MessageBoxes() {
  return GetBrantorSystem().MessageBoxes();
}

}  // namespace

TExchangeRatesDlgForm::TExchangeRatesDlgForm(VFXScenarioManager& scenarios, QWidget* parent)
    : TBrantorDialog(parent), scenarios_(scenarios), list_(new QTreeWidget) {
  setWindowTitle("Exchange Rates");
  // Only Close is offered, as there is no pending change for an OK or Cancel to decide on.
  Buttons()->setStandardButtons(QDialogButtonBox::Close);
  Buttons()->button(QDialogButtonBox::Close)->setObjectName("Close");

  list_->setObjectName("Scenarios");
  list_->setHeaderLabels({"Name", "Date"});
  list_->setColumnWidth(kName, 130);
  list_->setColumnWidth(kDate, 74);
  list_->setRootIsDecorated(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The header cannot be clicked, so the user cannot change the order by name set below.
  list_->header()->setSectionsClickable(false);
  list_->sortByColumn(kName, Qt::AscendingOrder);
  // With sorting enabled, rows added later are sorted too, and a new scenario needs no search for
  // its place.
  list_->setSortingEnabled(true);

  auto* newButton = NewSideButton("New", "New");
  auto* editButton = NewSideButton("Edit", "Edit");
  auto* deleteButton = NewSideButton("Delete", "Delete");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {newButton, editButton, deleteButton}) buttons->addWidget(button);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  ConnectGuarded(newButton, &QPushButton::clicked, this, [this] { NewScenario(); });
  ConnectGuarded(editButton, &QPushButton::clicked, this, [this] { EditScenario(); });
  // A double click on a row does the same as the Edit button.
  ConnectGuarded(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditScenario(); });
  ConnectGuarded(deleteButton, &QPushButton::clicked, this, [this] { DeleteScenario(); });
  Fill();
  resize(340, 260);
}

void TExchangeRatesDlgForm::Execute(QWidget* parent) {
  // The dialog keeps a reference to the manager held by the options, so changes reach the
  // installation's scenarios directly.
  TExchangeRatesDlgForm dialog(*VOptions::Instance().FXScenarios, parent);
  dialog.exec();
}

void TExchangeRatesDlgForm::Fill() {
  list_->setUpdatesEnabled(false);
  list_->clear();
  const std::vector<std::string> names = scenarios_.GetScenarioNames();
  VDates dates;
  // The dates are matched to the names by index, so both must stay in the same order until the
  // rows are added.
  scenarios_.GetScenarioDates(names, dates);
  for (int index = 0; index < static_cast<int>(names.size()); ++index)
    AddRow(names[index], dates[index]);
  // The list is sorted, so row 0 is the first scenario by name and not necessarily names[0].
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  list_->setUpdatesEnabled(true);
}

QTreeWidgetItem* TExchangeRatesDlgForm::AddRow(const std::string& name, double date) {
  auto* row = new QTreeWidgetItem(
      QStringList{QString::fromStdString(name), QString::fromStdString(ShowDateText(date))});
  // The list takes ownership of the row. Callers use the returned pointer, because sorting may put
  // the row anywhere.
  list_->addTopLevelItem(row);
  return row;
}

std::string TExchangeRatesDlgForm::SelectedName() const {
  const QTreeWidgetItem* row = list_->currentItem();
  // The current row can be unselected in Qt, for example after a Ctrl+click; it then counts as no
  // selection, so Edit and Delete do not act on a row that is not highlighted.
  return row == nullptr || !row->isSelected() ? std::string() : row->text(kName).toStdString();
}

std::string TExchangeRatesDlgForm::AskName() {
  QInputDialog input(this);
  input.setObjectName("NameInput");
  input.setWindowTitle("New Scenario");
  input.setLabelText("Enter Name");
  input.setTextValue({});
  if (input.exec() != QDialog::Accepted) return {};
  const std::string answer = input.textValue().toStdString();
  // Trimming here means the name is checked, looked up and created in the same form: " Base "
  // becomes "Base" for all three.
  return std::string(TrimText(answer));
}

void TExchangeRatesDlgForm::NewScenario() {
  const std::string name = AskName();
  // The name's form is checked before the manager is asked about it, and each failure ends with
  // its own message and no change to the list.
  switch (CheckNewScenarioName(name)) {
    case TScenarioNameCheck::Empty:
      MessageBoxes().Warning("No name specified.");
      return;
    case TScenarioNameCheck::NotAlphanumeric:
      MessageBoxes().Error("Scenario name can only contain alpha-numeric characters");
      return;
    case TScenarioNameCheck::Good:
      break;
  }
  if (scenarios_.ScenarioExists(name)) {
    MessageBoxes().Information("Scenario already exists.");
    return;
  }
  if (!scenarios_.NewScenario(name)) {
    MessageBoxes().Error("Unable to create scenario " + name + ".");
    return;
  }
  // The date comes from the newly created scenario, so the row shows what the manager holds;
  // selecting the row lets Edit open it at once.
  list_->setCurrentItem(AddRow(name, scenarios_.GetScenario(name).Date));
}

void TExchangeRatesDlgForm::EditScenario() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  // This is a reference to the manager's own scenario, so the date shown in the row after editing
  // is the edited one.
  VFXRateScenario& scenario = scenarios_.GetScenario(name);
  if (!TCurrencyScenarioDlgForm::Execute(
          scenario, QString::fromStdString("Exchange Rates - " + name), this)) {
    return;
  }
  // Reached only when the editor was accepted; a cancelled edit neither saves nor touches the row.
  scenarios_.SaveScenario(name);
  list_->currentItem()->setText(kDate, QString::fromStdString(ShowDateText(scenario.Date)));
}

void TExchangeRatesDlgForm::DeleteScenario() {
  const std::string name = SelectedName();
  if (name.empty() || !MessageBoxes().Confirm("Delete scenario \"" + name + "\"?")) return;
  // The comparison ignores letter case, so "DEFAULT" is kept as well.
  if (SameText(name, "Default")) {
    MessageBoxes().Information("Cannot delete default scenario.");
    return;
  }
  if (!scenarios_.DeleteScenario(name)) {
    MessageBoxes().Information("Unable to delete scenario.");
    return;
  }
  // Deleting the item also takes it out of the tree. It comes after the manager's success, so a
  // scenario that could not be deleted stays listed.
  delete list_->currentItem();
}

}  // namespace brantor
