#include "ui/grid/column_widener.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <vector>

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
  sizedByUser_.remove(column);
  if (SharesWidth(column)) {
    needs_.insert(column, width);
    FillView();
    return;
  }
  const QScopedValueRollback<bool> sizing(sizing_, true);
  view_.setColumnWidth(column, width);
}

void TColumnWidener::SetFillsView(bool on) {
  fills_ = on;
  if (!on) return;
  // What the columns need is their width until they are measured again.
  for (int column = 0; column < view_.horizontalHeader()->count(); ++column)
    if (!needs_.contains(column)) needs_.insert(column, view_.columnWidth(column));
  FillView();
}

bool TColumnWidener::SharesWidth(int column) const {
  const QHeaderView& header = *view_.horizontalHeader();
  return fills_ && !SizedByUser(column) && !header.isSectionHidden(column) &&
         header.sectionResizeMode(column) == QHeaderView::Interactive;
}

int TColumnWidener::Fitted(int column) const {
  return SharesWidth(column) ? needs_.value(column) : view_.columnWidth(column);
}

void TColumnWidener::FillView() {
  if (!fills_) return;
  const QHeaderView& header = *view_.horizontalHeader();
  int room = view_.viewport()->width();
  std::vector<int> sharing;
  for (int column = 0; column < header.count(); ++column) {
    if (SharesWidth(column))
      sharing.push_back(column);
    else if (!header.isSectionHidden(column))
      room -= header.sectionSize(column);
  }
  // The widest needs first: each that an equal share would cut keeps its need, and the others
  // share what is left.
  std::stable_sort(sharing.begin(), sharing.end(),
                   [this](int a, int b) { return needs_.value(a) > needs_.value(b); });
  const QScopedValueRollback<bool> sizing(sizing_, true);
  auto next = sharing.cbegin();
  for (; next != sharing.cend(); ++next) {
    const int need = needs_.value(*next);
    if (need * static_cast<int>(sharing.cend() - next) <= room) break;
    view_.setColumnWidth(*next, need);
    room -= need;
  }
  for (; next != sharing.cend(); ++next) {
    const int share = room / static_cast<int>(sharing.cend() - next);
    view_.setColumnWidth(*next, share);
    room -= share;
  }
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
  // The cell the user moved to was brought whole into sight at the old widths: the columns at
  // or before it widening for the rows it brought along push it towards the edge, or past it.
  // A cell the user scrolled partly out of sight stays where they put it.
  const QModelIndex current = view_.currentIndex();
  const bool currentWhole = current.isValid() && WholeInSight(current);
  const QHeaderView& header = *view_.horizontalHeader();
  bool pushed = false;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    if (SizedByUser(column) || view_.isColumnHidden(column)) continue;
    int width = LeastWidth ? LeastWidth(column) : 0;
    for (int row = firstRow; row <= lastRow; ++row)
      width = std::max(width, CellWidth(model->index(row, column)));
    if (MostWidth) width = std::min(width, MostWidth(column));
    if (width > Fitted(column)) {
      SetWidth(column, width);
      pushed = pushed || (current.isValid() &&
                          header.visualIndex(column) <= header.visualIndex(current.column()));
    }
  }
  if (!pushed || !currentWhole || WholeInSight(current)) return;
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

bool TColumnWidener::WholeInSight(const QModelIndex& index) const {
  return view_.viewport()->rect().contains(view_.visualRect(index));
}

void TColumnWidener::WidenToShownRows() {
  const QAbstractItemModel* model = view_.model();
  if (model == nullptr || model->rowCount() == 0) return;
  const int first = std::max(view_.rowAt(0), 0);
  const int last = view_.rowAt(view_.viewport()->height() - 1);
  Widen(first, last < 0 ? model->rowCount() - 1 : last, 0, model->columnCount() - 1);
}

}  // namespace brantor
