/*
 * Moves columns between those available and those a layout displays, and orders the displayed
 * ones. The layout is the only state: each command reads the selected column, works out what to
 * select next, changes layout_ and calls Fill, which rebuilds both lists from the table and the
 * layout. Selections are therefore carried across as column pointers, since the list items do not
 * survive a refill. EditLayout runs the dialog for a table's layout.
 */
#include "dialogs/tables/table_layout_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "dialogs/tables/table_layout_rules.h"
#include "sheets/tables/excel_table.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/push_button.h"
#include "ui/forms/tab_order.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

QListWidget* NewList(const char* name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// Lists the columns' keys, each entry carrying its column.
void ShowColumns(QListWidget* list, const std::vector<ExcelColumn*>& columns,
                 const ExcelColumn* selected) {
  // Clearing deletes the old items, so no item pointer may be kept across this call.
  list->clear();
  for (ExcelColumn* column : columns) {
    auto* item = new QListWidgetItem(QString::fromStdString(column->Key), list);
    // The entry refers to the column without owning it, so the column must outlive the list's
    // contents. ColumnOf casts back to the same type, and the two have to change together.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(column)));
    if (column == selected) list->setCurrentItem(item);
  }
}

ExcelColumn* ColumnOf(const QListWidgetItem* item) {
  return item == nullptr ? nullptr
                         : static_cast<ExcelColumn*>(item->data(Qt::UserRole).value<void*>());
}

}  // namespace

TTableLayoutDlgForm::TTableLayoutDlgForm(ExcelTableLayout& layout, const ExcelTable& table,
                                         QWidget* parent)
    : TBrantorDialog(parent),
      layout_(layout),
      table_(table),
      available_(NewList("Columns")),
      displayed_(NewList("DisplayColumns")) {
  setWindowTitle("Table Layout");
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel("Available Columns:"), 0, 0);
  grid->addWidget(new QLabel("Display Columns:"), 0, 2);
  grid->addWidget(available_, 1, 0);
  grid->addWidget(displayed_, 1, 2);
  auto* addButton = NewSideButton("Add >>", "btnAdd");
  auto* removeButton = NewSideButton("<< Remove", "btnRemove");
  auto* moves = new QVBoxLayout;
  moves->addStretch(1);
  moves->addWidget(addButton);
  moves->addWidget(removeButton);
  moves->addStretch(1);
  grid->addLayout(moves, 1, 1);
  auto* upButton = NewSideButton("Move Up", "btnMoveUp");
  auto* downButton = NewSideButton("Move Down", "btnMoveDown");
  auto* order = new QVBoxLayout;
  order->addStretch(1);
  order->addWidget(upButton);
  order->addWidget(downButton);
  order->addStretch(1);
  grid->addLayout(order, 1, 3);
  auto* pages = new QTabWidget;
  pages->addTab(page, "Layout");
  auto* body = new QVBoxLayout(Body());
  body->setContentsMargins(0, 0, 0, 0);
  body->addWidget(pages);

  SetTabOrder({available_, addButton, removeButton, displayed_, upButton, downButton});

  ConnectGuarded(addButton, &QPushButton::clicked, this, [this] { AddColumn(); });
  ConnectGuarded(removeButton, &QPushButton::clicked, this, [this] { RemoveColumn(); });
  ConnectGuarded(upButton, &QPushButton::clicked, this, [this] { MoveUp(); });
  ConnectGuarded(downButton, &QPushButton::clicked, this, [this] { MoveDown(); });
  // Both lists open with their first entry selected, where they have one, so the buttons have
  // something to act on at once.
  const std::vector<ExcelColumn*> available = AvailableColumns(table_, layout_);
  Fill(available.empty() ? nullptr : available.front(),
       layout_.Columns().empty() ? nullptr : layout_.Columns().front());
  resize(484, 397);
}

void TTableLayoutDlgForm::Fill(const ExcelColumn* available, const ExcelColumn* displayed) {
  ShowColumns(available_, AvailableColumns(table_, layout_), available);
  ShowColumns(displayed_, layout_.Columns(), displayed);
}

// Asks for the selected items because in Qt an entry can be current without being selected. No
// selection gives null, on which the commands do nothing.
ExcelColumn* TTableLayoutDlgForm::SelectedIn(const QListWidget* list) const {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? nullptr : ColumnOf(selected.front());
}

// Finds the column to select once the entry at row is gone, while the list still holds it. The
// position from SelectionAfterRemoval counts without that entry, so from row onwards it is one
// short. With B removed from A, B, C, row is 1: a result of 1 means C, still at 2, and a result of
// 0 means A.
ExcelColumn* TTableLayoutDlgForm::AfterRemoval(const QListWidget* list, int row) const {
  const int next = SelectionAfterRemoval(row, list->count() - 1);
  if (next < 0) return nullptr;
  return ColumnOf(list->item(next < row ? next : next + 1));
}

void TTableLayoutDlgForm::AddColumn() {
  ExcelColumn* column = SelectedIn(available_);
  if (column == nullptr) return;
  // Has to be worked out before Fill, which replaces the entries it looks at.
  ExcelColumn* next = AfterRemoval(available_, available_->currentRow());
  layout_.Add(*column);
  // The added column becomes the selected one among the displayed columns, ready to be moved up or
  // down.
  Fill(next, column);
}

void TTableLayoutDlgForm::RemoveColumn() {
  ExcelColumn* column = SelectedIn(displayed_);
  if (column == nullptr) return;
  ExcelColumn* next = AfterRemoval(displayed_, displayed_->currentRow());
  layout_.Remove(*column);
  // The removed column is selected among the available ones, so Add puts it straight back.
  Fill(column, next);
}

void TTableLayoutDlgForm::MoveUp() {
  ExcelColumn* column = SelectedIn(displayed_);
  if (column == nullptr) return;
  layout_.MoveUp(*column);
  // The argument is evaluated before Fill clears the lists, so the available list keeps its
  // selection. The moved column stays selected too, and repeated clicks carry it further.
  Fill(SelectedIn(available_), column);
}

void TTableLayoutDlgForm::MoveDown() {
  ExcelColumn* column = SelectedIn(displayed_);
  if (column == nullptr) return;
  layout_.MoveDown(*column);
  Fill(SelectedIn(available_), column);
}

bool EditLayout(ExcelTable& table, QWidget* parent) {
  // The table is passed twice: its layout as the object to edit, and the table itself as the
  // source of the available columns.
  return ExecuteDialogOnCopy<TTableLayoutDlgForm>(table.Layout, parent, table);
}

}  // namespace brantor
