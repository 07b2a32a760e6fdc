/*
 * Fills a two-column table with the currency codes it is given and reports the code of the row the
 * user picks. Execute runs the parts in order: the constructor builds and fills the table, Select
 * moves the selection to the caller's code, and Selected reads it back after the dialog closes.
 * Rows are found by the text in their code cell, not by list index, because the user can re-sort
 * the table.
 */
#include "dialogs/currencies/currency_select_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/currencies/currency_code.h"
#include "core/options/options.h"
#include "ui/grid/grid_search_bar.h"

namespace brantor {

namespace {

enum { kCode, kDescription };

}  // namespace

TCurrencySelectDlgForm::TCurrencySelectDlgForm(const VCurrencyCodeList& codes, QWidget* parent)
    : TBrantorDialog(parent), codes_(codes), grid_(new QTableWidget(Body())) {
  setWindowTitle("Currency");
  Buttons()->button(QDialogButtonBox::Ok)->setText("Select");
  grid_->setObjectName("Grid");
  grid_->setColumnCount(2);
  grid_->setHorizontalHeaderLabels({"Code", "Description"});
  grid_->setRowCount(codes.GetCount());
  for (int index = 0; index < codes.GetCount(); ++index) {
    const VCurrencyCode& code = codes.GetItem(index);
    // The pairs hold pointers, so neither string is copied just to be walked over.
    for (const auto& [column, text] :
         {std::pair{kCode, &code.Code}, std::pair{kDescription, &code.Description}}) {
      auto* cell = new QTableWidgetItem(QString::fromStdString(*text));
      // Without the editable flag a double click opens no cell editor and can serve as Select.
      cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      grid_->setItem(index, column, cell);
    }
  }
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(kCode, QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The arrows move in the list; Tab goes on to the search below it.
  grid_->setTabKeyNavigation(false);
  // Sorting is switched on only after the fill: with it on, setItem could move the row at once and
  // the next cell would land in another row.
  grid_->setSortingEnabled(true);
  grid_->sortByColumn(-1, Qt::AscendingOrder);
  // This selection stands when Select is given an empty or unlisted code.
  if (codes.GetCount() > 0) grid_->selectRow(0);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &TCurrencySelectDlgForm::accept);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Currency Codes:", Body()));
  layout->addWidget(grid_);
  layout->addWidget(new TGridSearchBar(*grid_, Body()));
  resize(400, 320);
}

bool TCurrencySelectDlgForm::Execute(std::string& code, QWidget* parent) {
  TCurrencySelectDlgForm dialog(*VOptions::Instance().CurrencyCodes, parent);
  dialog.Select(code);
  if (dialog.exec() != QDialog::Accepted) return false;
  const std::string selected = dialog.Selected();
  // With no row selected, as in an empty list, code keeps its value although the result is true.
  if (!selected.empty()) code = selected;
  return true;
}

void TCurrencySelectDlgForm::Select(const std::string& code) {
  if (code.empty() || codes_.IndexOf(code) < 0) return;
  // Rows are compared with the list's own spelling of the code; the IndexOf test above ensures
  // that Find has an entry to return.
  const QString wanted = QString::fromStdString(codes_.Find(code)->Code);
  for (int row = 0; row < grid_->rowCount(); ++row) {
    if (grid_->item(row, kCode)->text() == wanted) grid_->selectRow(row);
  }
}

std::string TCurrencySelectDlgForm::Selected() const {
  // A selected row yields one item per cell; the first is enough to tell the row.
  const QList<QTableWidgetItem*> selected = grid_->selectedItems();
  if (selected.isEmpty()) return {};
  return grid_->item(selected.first()->row(), kCode)->text().toStdString();
}

}  // namespace brantor
