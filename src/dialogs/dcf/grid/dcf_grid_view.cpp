#include "dialogs/dcf/grid/dcf_grid_view.h"

#include <QHeaderView>

#include "ui/grid/column_widener.h"

namespace brantor {

namespace {
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 21;
}  // namespace

TDCFGridView::TDCFGridView(QWidget* parent)
    : TCopyableTableView(parent), widener_(new TColumnWidener(*this)) {
  Freeze(true, false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  setHorizontalScrollMode(ScrollPerPixel);
  for (QTableView* view : Parts()) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& where) {
      const QModelIndex index = view->indexAt(where);
      if (!index.isValid()) return;
      setCurrentIndex(index);
      emit CellMenuRequested(index, view->viewport()->mapToGlobal(where));
    });
    connect(view, &QAbstractItemView::doubleClicked, this, &TDCFGridView::CellDoubleClicked);
  }
}

void TDCFGridView::setModel(QAbstractItemModel* model) {
  TCopyableTableView::setModel(model);
  connect(model, &QAbstractItemModel::modelReset, this, &TDCFGridView::LayoutColumns);
  widener_->Watch(*model);
  LayoutColumns();
}

void TDCFGridView::LayoutColumns() {
  const int columns = model() == nullptr ? 0 : model()->columnCount();
  for (int c = 0; c < columns; ++c) {
    if (!widener_->SizedByUser(c))
      widener_->SetWidth(c, c == 0 ? sizeHintForColumn(0) : kColumnWidth);
  }
  // A portfolio's sums run wider than a period column is laid out for.
  widener_->WidenToShownRows();
}

}  // namespace brantor
