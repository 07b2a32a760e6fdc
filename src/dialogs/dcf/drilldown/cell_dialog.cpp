/*
 * Shows one cell's payments in a table with the cell's period above it. Both public ways of
 * building the dialog prepare the table and cell, then delegate to one constructor that lays out
 * the form.
 */
#include "dialogs/dcf/drilldown/cell_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/dcf/drilldown/drilldown_tables.h"
#include "engine/dcf/custom_row.h"

namespace brantor {

TCellDlgForm::TCellDlgForm(const VCell* cell, QWidget* parent)
    : TCellDlgForm(CellPaymentsTable(cell), cell, parent) {}

TCellDlgForm::TCellDlgForm(const VCustomRow& row, int column, QWidget* parent)
    : TCellDlgForm(CellPaymentsTable(row, column), row.GetCell(column), parent) {}

TCellDlgForm::TCellDlgForm(TTextTable payments, const VCell* cell, QWidget* parent)
    : TTableDlgForm("Cell Payments", std::move(payments), parent) {
  UseSingleButton("Close", true);
  const auto [start, end] = CellPeriodTexts(cell);
  auto* dates = new QFormLayout;
  for (const auto& [name, label, text] :
       {std::tuple{"StartDate", "Start Date:", start}, std::tuple{"EndDate", "End Date:", end}}) {
    auto* edit = new QLineEdit(QString::fromStdString(text), Body());
    edit->setObjectName(name);
    edit->setReadOnly(true);
    dates->addRow(label, edit);
  }
  // Index 0 puts the dates above what the base class laid out; the cast relies on the body having
  // a QVBoxLayout.
  static_cast<QVBoxLayout*>(Body()->layout())->insertLayout(0, dates);
  // Runs last so that the size hint includes the date fields; the fixed size is never below the
  // current one.
  setFixedSize(sizeHint().expandedTo(size()));
}

void TCellDlgForm::Execute(const VCustomRow& row, int column, QWidget* parent) {
  // exec blocks until the dialog closes, so a temporary is enough.
  TCellDlgForm(row, column, parent).exec();
}

}  // namespace brantor
