/*
 * Manages a table's named layouts through two parallel lists: names_ holds the sorted names and
 * the list widget shows them row for row, so a row number serves for both. Selecting, adding or
 * deleting an entry changes table_.Layout while the dialog is open, whereas the layout name and
 * banding wait for accept. ChooseLayout wraps the dialog and puts the earlier layout back on
 * Cancel; layouts saved or deleted meanwhile stay so.
 */
#include "dialogs/tables/table_edit_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/runtime/text_compare.h"
#include "dialogs/tables/table_layout_dialog.h"
#include "dialogs/tables/table_layout_rules.h"
#include "sheets/tables/excel_table.h"
#include "ui/forms/push_button.h"
#include "ui/forms/tab_order.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

VMessageBoxes& MessageBoxes() {
  return GetBrantorSystem().MessageBoxes();
}

}  // namespace

TTableEditDlgForm::TTableEditDlgForm(ExcelTable& table, QWidget* parent)
    : TBrantorDialog(parent), table_(table), list_(new QListWidget), banding_(new QCheckBox) {
  setWindowTitle("Table");
  list_->setObjectName("ListBox1");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  banding_->setObjectName("Banding");
  banding_->setText("Banding");
  banding_->setChecked(table_.Banding);
  auto* addButton = NewSideButton("Add", "btnAdd");
  auto* editButton = NewSideButton("Edit", "btnEdit");
  auto* deleteButton = NewSideButton("Delete", "btnDelete");

  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel("Select Layout:"), 0, 0);
  grid->addWidget(list_, 1, 0);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {addButton, editButton, deleteButton}) buttons->addWidget(button);
  buttons->addStretch(1);
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(banding_, 2, 0);
  auto* pages = new QTabWidget;
  pages->addTab(page, "Layouts");
  auto* body = new QVBoxLayout(Body());
  body->setContentsMargins(0, 0, 0, 0);
  body->addWidget(pages);

  SetTabOrder({list_, addButton, editButton, deleteButton, banding_});

  names_ = table_.GetLayoutNames();
  // AddLayout later asks for a sorted position in names_, so the names have to be in order from
  // the start.
  std::ranges::stable_sort(
      names_, [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  const auto current = std::ranges::find_if(
      names_, [this](const std::string& name) { return SameText(name, table_.LayoutName); });
  // Selects the table's own layout, or the first when its name is not listed, or nothing when
  // there are no layouts. If the third of three names matches, the row is 2.
  ShowNames(names_.empty()
                ? -1
                : static_cast<int>(current == names_.end() ? 0 : current - names_.begin()));
  // Brings table_.Layout in line with the selected entry before Edit can be pressed.
  if (!names_.empty()) table_.LoadLayout(Selected(), table_.Layout);

  // Setting the current row in code does not emit itemClicked, so the constructor and
  // DeleteSelected load the layout themselves.
  ConnectGuarded(list_, &QListWidget::itemClicked, this,
                 [this] { table_.LoadLayout(Selected(), table_.Layout); });
  ConnectGuarded(addButton, &QPushButton::clicked, this, [this] { AddLayout(); });
  ConnectGuarded(editButton, &QPushButton::clicked, this, [this] { EditSelected(); });
  ConnectGuarded(deleteButton, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  resize(433, 301);
}

// Rebuilds the list from names_, which must be changed first. A negative row leaves nothing
// selected.
void TTableEditDlgForm::ShowNames(int selected) {
  list_->clear();
  for (const std::string& name : names_) list_->addItem(QString::fromStdString(name));
  if (selected >= 0) list_->setCurrentRow(selected);
}

std::string TTableEditDlgForm::Selected() const {
  const int row = list_->currentRow();
  // The row indexes names_ directly, which holds only while the list shows names_ in the same
  // order.
  return row < 0 || row >= static_cast<int>(names_.size()) ? std::string() : names_[row];
}

std::string TTableEditDlgForm::AskName() {
  QInputDialog input(this);
  input.setObjectName("NameInput");
  input.setWindowTitle("Add Layout");
  input.setLabelText("Name");
  input.setTextValue({});
  if (input.exec() != QDialog::Accepted) return {};
  return std::string(TrimText(input.textValue().toStdString()));
}

void TTableEditDlgForm::AddLayout() {
  const std::string name = AskName();
  switch (CheckNewLayoutName(table_, name)) {
    case TNewLayoutName::Empty:
      MessageBoxes().Error("No name specified.");
      return;
    case TNewLayoutName::Exists:
      MessageBoxes().Information("Layout with that name already exists.");
      return;
    case TNewLayoutName::Accepted:
      break;
  }
  // Only the list knows the name until its layout is saved.
  const int position = SortedPosition(names_, name);
  names_.insert(names_.begin() + position, name);
  ShowNames(position);
  // A new layout starts without columns; otherwise the one selected before would be carried over
  // into it. EditSelected then saves it under the new name.
  table_.Layout.Clear();
}

void TTableEditDlgForm::EditSelected() {
  const std::string name = Selected();
  // The layout dialog works on table_.Layout, so that has to be the selected entry's layout by
  // now. Cancel there skips the save.
  if (name.empty() || !EditLayout(table_, this)) return;
  table_.SaveLayout(name, table_.Layout);
}

void TTableEditDlgForm::DeleteSelected() {
  const std::string name = Selected();
  if (name.empty()) return;
  if (IsDefaultLayout(name)) {
    MessageBoxes().Information("Default layout cannot be deleted.");
    return;
  }
  if (!MessageBoxes().Confirm("Delete layout?")) return;
  // The stored layout goes first: should this raise an error, names_ and the list still show the
  // entry.
  table_.DeleteLayout(name);
  const int row = list_->currentRow();
  names_.erase(names_.begin() + row);
  // The count passed is the one after the removal. A negative result means no entry is left to
  // select, and then no layout is loaded.
  const int next = SelectionAfterRemoval(row, static_cast<int>(names_.size()));
  ShowNames(next);
  if (next >= 0) table_.LoadLayout(Selected(), table_.Layout);
}

void TTableEditDlgForm::accept() {
  table_.Banding = banding_->isChecked();
  // Without a selected entry the table keeps the layout name it had.
  if (const std::string name = Selected(); !name.empty()) table_.LayoutName = name;
  TBrantorDialog::accept();
}

bool ChooseLayout(ExcelTable& table, QWidget* parent) {
  // Copied before the dialog exists, because its constructor already loads a layout into the
  // table. Name and banding need no copy, as only accept writes them.
  const ExcelTableLayout before = table.Layout;
  TTableEditDlgForm dialog(table, parent);
  if (dialog.exec() == QDialog::Accepted) return true;
  table.Layout = before;
  return false;
}

}  // namespace brantor
