#include "ui/grid/column_widener.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace brantor {

TColumnWidener::TColumnWidener(QTableView& view) : QObject(&view), view_(view) {
  connect(view.horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int newWidth) { ColumnResized(column, newWidth); });
  connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this,
          &TColumnWidener::WidenToShownRows);
  // A view that grows shows rows it has not measured, as those below a small window after a
  // rebuild; its scrolling range shrinks as it does.
  connect(view.verticalScrollBar(), &QScrollBar::rangeChanged, this,
          &TColumnWidener::WidenToShownRows);
}

void TColumnWidener::Watch(const QAbstractItemModel& model) {
  connect(&model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            Widen(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
          });
}

void TColumnWidener::ColumnResized(int column, int newWidth) {
  if (sizing_ || newWidth == 0 || view_.horizontalHeader()->isSectionHidden(column)) return;
  sizedByUser_.insert(column);
}

void TColumnWidener::SetWidth(int column, int width) {
  const QScopedValueRollback<bool> sizing(sizing_, true);
  sizedByUser_.remove(column);
  view_.setColumnWidth(column, width);
}

int TColumnWidener::CellWidth(const QModelIndex& index) const {
  return view_.sizeHintForIndex(index).width() + Margin();
}

int TColumnWidener::Margin() const {
  return 2 * (view_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 4);
}

void TColumnWidener::Widen(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  const QAbstractItemModel* model = view_.model();
  if (model == nullptr || firstRow < 0 || firstColumn < 0) return;
  lastRow = std::min(lastRow, model->rowCount() - 1);
  lastColumn = std::min(lastColumn, model->columnCount() - 1);
  // The cell the user moved to was brought into sight at the old widths: the columns widening
  // for the rows it brought along push it towards the edge, or past it.
  const QModelIndex current = view_.currentIndex();
  const bool currentInSight = view_.viewport()->rect().intersects(view_.visualRect(current));
  bool widened = false;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    if (SizedByUser(column) || view_.isColumnHidden(column)) continue;
    int width = LeastWidth ? LeastWidth(column) : 0;
    for (int row = firstRow; row <= lastRow; ++row)
      width = std::max(width, CellWidth(model->index(row, column)));
    if (MostWidth) width = std::min(width, MostWidth(column));
    if (width > view_.columnWidth(column)) {
      SetWidth(column, width);
      widened = true;
    }
  }
  if (!widened || !currentInSight || view_.viewport()->rect().contains(view_.visualRect(current)))
    return;
  // The scrolling range takes the new widths only once laid out again.
  view_.doItemsLayout();
  view_.scrollTo(current);
  // A scroll bar the new widths call for comes once events run, taking the foot of the view.
  QMetaObject::invokeMethod(
      this,
      [this, cell = QPersistentModelIndex(current)] {
        if (cell.isValid() && cell == view_.currentIndex()) view_.scrollTo(cell);
      },
      Qt::QueuedConnection);
}

void TColumnWidener::WidenToShownRows() {
  const QAbstractItemModel* model = view_.model();
  if (model == nullptr || model->rowCount() == 0) return;
  const int first = std::max(view_.rowAt(0), 0);
  const int last = view_.rowAt(view_.viewport()->height() - 1);
  Widen(first, last < 0 ? model->rowCount() - 1 : last, 0, model->columnCount() - 1);
}

}  // namespace brantor
