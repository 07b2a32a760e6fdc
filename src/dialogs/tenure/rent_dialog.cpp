/*
 * Fills a two-column grid from a rent schedule once, in the constructor, and shows it modally. The
 * cells hold formatted text, so later changes to the schedule do not reach an open dialog.
 */
#include "dialogs/tenure/rent_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/model/costs/rent_schedule.h"
#include "core/options/currency_format.h"
#include "core/runtime/date_format.h"
#include "ui/forms/named_widget.h"
#include "ui/grid/elided_tip_delegate.h"

namespace brantor {

TRentDlgForm::TRentDlgForm(const VRentSchedule& schedule, const std::string& currencyCode,
                           QWidget* parent)
    : TBrantorDialog(parent), grid_(Named(new QTableWidget, "Grid")) {
  setWindowTitle("Rent");
  // There is nothing to confirm, so the dialog is simply closed.
  Buttons()->hide();
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  grid_->setColumnCount(2);
  grid_->setHorizontalHeaderLabels({"Date", "Amount"});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not take ownership of its delegate; having the grid as parent gets it deleted.
  grid_->setItemDelegate(new TElidedTipDelegate(grid_));
  // The rows must exist before the loop, since setItem places nothing outside the grid's size.
  grid_->setRowCount(schedule.GetCount());
  for (int row = 0; row < schedule.GetCount(); ++row) {
    const VRentScheduleRow& rent = schedule.GetRow(row);
    grid_->setItem(
        row, 0,
        new QTableWidgetItem(QString::fromStdString(FormatDateTime("dd/mm/yyyy", rent.Date))));
    auto* amount = new QTableWidgetItem(
        QString::fromStdString(FormatCurrencyAmount(currencyCode, ",0", rent.Amount)));
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grid owns the items from here on.
    grid_->setItem(row, 1, amount);
  }
  resize(320, 360);
}

void TRentDlgForm::Execute(const VRentSchedule& schedule, const std::string& currencyCode,
                           QWidget* parent) {
  TRentDlgForm dialog(schedule, currencyCode, parent);
  dialog.exec();
}

}  // namespace brantor
