/*
 * Shows two linked lists, category names and the values of the selected category, and edits them
 * through a private working copy of the registry. Each Add, Replace or Delete changes working_ as
 * well as the widgets, and a change of the current category reloads the value list from working_.
 * Button states are worked out again after each edit from the list, the typed text and the
 * selection. The caller's registry is assigned only in Validate, after the working copy has been
 * written.
 */
#include "dialogs/settings/categories/category_setup_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/runtime/text_compare.h"
#include "core/settings/default_categories.h"
#include "dialogs/settings/categories/list_buttons.h"
#include "ui/forms/push_button.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// TrimText's result is copied into a new string while text is still alive, so the caller never
// holds a view into a local.
std::string Typed(const QLineEdit& edit) {
  const std::string text = edit.text().toStdString();
  return std::string(TrimText(text));
}

// Takes the texts from the widget, in row order, so the duplicate checks test what the user sees.
std::vector<std::string> Entries(const QListWidget& list) {
  std::vector<std::string> entries;
  for (int row = 0; row < list.count(); ++row)
    entries.push_back(list.item(row)->text().toStdString());
  return entries;
}

// The list keeps its entries sorted ignoring case, as the registry sorts values.
QListWidgetItem* InsertSorted(QListWidget& list, const std::string& text) {
  const QString entry = QString::fromStdString(text);
  int row = 0;
  // Equal entries are passed over too, so a new text lands after its equals: "Bank" goes to row 1
  // of "Agent", "Tenant", and "agent" also goes to row 1. Past the last entry the loop ends at
  // count(), which appends.
  while (row < list.count() && list.item(row)->text().compare(entry, Qt::CaseInsensitive) <= 0)
    ++row;
  list.insertItem(row, entry);
  return list.item(row);
}

void FillList(QListWidget& list, const std::vector<std::string>& texts) {
  list.clear();
  // Each text is placed by InsertSorted, so the order in which the registry returns them does not
  // matter.
  for (const std::string& text : texts) InsertSorted(list, text);
  if (list.count() > 0) list.setCurrentRow(0);
}

bool HasSelection(const QListWidget& list) {
  return list.currentItem() != nullptr;
}

}  // namespace

TCategorySetupDlgForm::TCategorySetupDlgForm(VCategoryRegistry& registry,
                                             const VDefaultCategories& defaults, QWidget* parent)
    : TBrantorDialog(parent), registry_(registry), defaults_(defaults) {
  setWindowTitle("Categories");
  auto* groups = new QHBoxLayout;
  auto* categoriesBox = new QGroupBox("Categories:");
  categoriesBox->setLayout(new QVBoxLayout);
  categoriesBox->layout()->addWidget(
      NewListGroup(categories_, "Categories", "CategoryType", "btnCategory"));
  auto* valuesBox = new QGroupBox("Values:");
  valuesBox->setLayout(new QVBoxLayout);
  valuesBox->layout()->addWidget(NewListGroup(values_, "Values", "CategoryValue", "btnValue"));
  groups->addWidget(categoriesBox);
  groups->addWidget(valuesBox);
  QPushButton* defaultsButton = NewSideButton("Defaults", "btnDefaults");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(defaultsButton);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(groups);
  layout->addLayout(bottom);
  categories_.Add->setDefault(true);

  // The connections are made before the lists are filled, so selecting the first category below
  // already runs UpdateValueButtons.
  ConnectGuarded(categories_.Edit, &QLineEdit::textChanged, this,
                 [this] { UpdateCategoryButtons(); });
  ConnectGuarded(categories_.List, &QListWidget::currentRowChanged, this,
                 [this] { UpdateValueButtons(); });
  ConnectGuarded(categories_.Add, &QPushButton::clicked, this, [this] { AddCategory(); });
  ConnectGuarded(categories_.Replace, &QPushButton::clicked, this, [this] { ReplaceCategory(); });
  ConnectGuarded(categories_.Delete, &QPushButton::clicked, this, [this] { DeleteCategory(); });
  ConnectGuarded(values_.Edit, &QLineEdit::textChanged, this, [this] { UpdateValueButtons(); });
  ConnectGuarded(values_.Add, &QPushButton::clicked, this, [this] { AddValue(); });
  ConnectGuarded(values_.Replace, &QPushButton::clicked, this, [this] { ReplaceValue(); });
  ConnectGuarded(values_.Delete, &QPushButton::clicked, this, [this] { DeleteValue(); });
  ConnectGuarded(defaultsButton, &QPushButton::clicked, this, [this] { ApplyDefaults(); });

  // Cancel needs no undo, because the edits go to this copy and not to the caller's registry.
  working_.Assign(registry);
  FillCategories();
  // With an empty registry no row change is signalled, so both groups are updated here explicitly;
  // otherwise their buttons would keep the enabled state they were created with.
  UpdateCategoryButtons();
  UpdateValueButtons();
  resize(520, 360);
}

// Fills group with new widgets and returns the panel holding them. The layout makes the panel
// their parent, so group only points at them. Object names join prefix and action: "btnCategory"
// and "Add" give "btnCategoryAdd".
QWidget* TCategorySetupDlgForm::NewListGroup(TListGroup& group, const char* listName,
                                             const char* editName, const char* buttonPrefix) {
  auto* panel = new QWidget;
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  group.List = new QListWidget;
  group.List->setObjectName(listName);
  group.Edit = new QLineEdit;
  group.Edit->setObjectName(editName);
  const auto button = [buttonPrefix](const QString& caption, const char* action) {
    auto* made = new QPushButton(caption);
    made->setObjectName(QString(buttonPrefix) + action);
    return made;
  };
  group.Add = button("&Add", "Add");
  group.Replace = button("&Replace", "Replace");
  group.Delete = button("&Delete", "Delete");
  // The list and the edit each span three columns, one for each button in the row below.
  layout->addWidget(group.List, 0, 0, 1, 3);
  layout->addWidget(group.Edit, 1, 0, 1, 3);
  layout->addWidget(group.Add, 2, 0);
  layout->addWidget(group.Replace, 2, 1);
  layout->addWidget(group.Delete, 2, 2);
  return panel;
}

bool TCategorySetupDlgForm::Execute(const QString& title, VCategoryRegistry& registry,
                                    const VDefaultCategories& defaults, QWidget* parent) {
  TCategorySetupDlgForm dialog(registry, defaults, parent);
  dialog.setWindowTitle(title);
  return dialog.exec() == QDialog::Accepted;
}

bool TCategorySetupDlgForm::Validate() {
  // The write comes first: if it fails, registry_ has not been touched and false is returned.
  if (!Guarded([this] { working_.SaveToFile(); })) return false;
  registry_.Assign(working_);
  return true;
}

// Gives an empty string when no category is current, so callers that need a real name must check
// the selection first.
std::string TCategorySetupDlgForm::SelectedCategory() const {
  const QListWidgetItem* item = categories_.List->currentItem();
  return item == nullptr ? std::string() : item->text().toStdString();
}

void TCategorySetupDlgForm::FillCategories() {
  // FillList selects the first category; FillValues then also covers a registry without
  // categories, where the value list must be emptied.
  FillList(*categories_.List, working_.GetTableNames());
  FillValues();
}

void TCategorySetupDlgForm::FillValues() {
  if (!HasSelection(*categories_.List)) {
    values_.List->clear();
    return;
  }
  FillList(*values_.List, working_.GetValues(SelectedCategory()));
}

void TCategorySetupDlgForm::UpdateButtons(const TListGroup& group) {
  const TListButtons state = ListButtons(Entries(*group.List), group.Edit->text().toStdString(),
                                         HasSelection(*group.List));
  group.Add->setEnabled(state.Add);
  // This tests whether Replace holds a state, not the state itself: a held false disables the
  // button, and no held state leaves it as it was.
  if (state.Replace) group.Replace->setEnabled(*state.Replace);
  group.Delete->setEnabled(state.Delete);
}

void TCategorySetupDlgForm::UpdateCategoryButtons() {
  UpdateButtons(categories_);
}

void TCategorySetupDlgForm::UpdateValueButtons() {
  FillValues();
  UpdateButtons(values_);
}

void TCategorySetupDlgForm::AddCategory() {
  const std::string name = Typed(*categories_.Edit);
  // The same conditions as for the Add button are tested again, so an empty or duplicate name
  // never reaches working_ whichever way the slot is called.
  if (name.empty() || IsListed(Entries(*categories_.List), name)) return;
  working_.AddTable(name);
  // Selecting the new row makes it the category that AddValue writes to next.
  categories_.List->setCurrentItem(InsertSorted(*categories_.List, name));
  categories_.Edit->clear();
  values_.List->clear();
  UpdateCategoryButtons();
}

void TCategorySetupDlgForm::ReplaceCategory() {
  QListWidgetItem* selected = categories_.List->currentItem();
  const std::string name = Typed(*categories_.Edit);
  if (selected == nullptr || name.empty() || IsListed(Entries(*categories_.List), name)) return;
  // The old name is read from the row, so the rename must come before the row is deleted.
  working_.RenameTable(selected->text().toStdString(), name);
  delete selected;
  // The row is deleted and inserted anew rather than retitled, because the new name may sort
  // elsewhere. Deleting it can move the selection to a neighbour, so the renamed category is
  // selected again and its values are shown.
  categories_.List->setCurrentItem(InsertSorted(*categories_.List, name));
  UpdateCategoryButtons();
}

void TCategorySetupDlgForm::DeleteCategory() {
  QListWidgetItem* selected = categories_.List->currentItem();
  if (selected == nullptr) return;
  // The row's text names the table to delete, so the row itself has to go last.
  working_.DeleteTable(selected->text().toStdString());
  delete selected;
  // No category is selected afterwards, so no values are shown.
  categories_.List->setCurrentRow(-1);
  UpdateCategoryButtons();
  UpdateValueButtons();
}

void TCategorySetupDlgForm::AddValue() {
  const std::string value = Typed(*values_.Edit);
  // A value belongs to a category, so without a selected one there is no table to add it to.
  if (value.empty() || !HasSelection(*categories_.List) || IsListed(Entries(*values_.List), value))
    return;
  working_.AddValue(SelectedCategory(), value);
  InsertSorted(*values_.List, value);
  values_.Edit->clear();
  UpdateValueButtons();
}

void TCategorySetupDlgForm::ReplaceValue() {
  QListWidgetItem* selected = values_.List->currentItem();
  const std::string value = Typed(*values_.Edit);
  if (selected == nullptr || value.empty() || IsListed(Entries(*values_.List), value)) return;
  working_.RenameValue(SelectedCategory(), selected->text().toStdString(), value);
  // The new text stays in the old row only until UpdateValueButtons refills the list from
  // working_, which sorts it into place.
  selected->setText(QString::fromStdString(value));
  UpdateValueButtons();
}

void TCategorySetupDlgForm::DeleteValue() {
  QListWidgetItem* selected = values_.List->currentItem();
  if (selected == nullptr) return;
  // working_ must lose the value before the list is refilled from it, or the deleted value would
  // show up again.
  working_.DeleteValue(SelectedCategory(), selected->text().toStdString());
  delete selected;
  UpdateValueButtons();
}

void TCategorySetupDlgForm::ApplyDefaults() {
  if (!GetBrantorSystem().MessageBoxes().Confirm("Replace existing categories with defaults?"))
    return;
  // Only the working copy receives the defaults, so Cancel still discards them after this
  // confirmation.
  defaults_.Apply(working_);
  FillCategories();
  // The typed texts have not changed but the lists have, so a text that could be added before may
  // now be listed, or the reverse.
  UpdateCategoryButtons();
  UpdateValueButtons();
}

}  // namespace brantor
