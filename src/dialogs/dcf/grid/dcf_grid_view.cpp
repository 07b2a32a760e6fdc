#include "dialogs/dcf/grid/dcf_grid_view.h"

#include <QHeaderView>
#include <algorithm>
#include <limits>

#include "engine/dcf/custom_row.h"
#include "ui/grid/column_widener.h"
#include "ui/grid/elided_tip_delegate.h"

namespace brantor {

namespace {
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 21;
// A caption column takes at most this share of the view, so that a long unit name leaves the
// figures in sight; a longer caption is elided.
constexpr double kWidestCaptionShare = 0.3;
}  // namespace

TDCFGridView::TDCFGridView(QWidget* parent)
    : TCopyableTableView(parent), widener_(new TColumnWidener(*this)) {
  Freeze(true, false);
  setItemDelegate(new TElidedTipDelegate(this));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  setHorizontalScrollMode(ScrollPerPixel);
  widener_->MostWidth = [this](int column) {
    return IsCaptionColumn(column) ? WidestCaption() : std::numeric_limits<int>::max();
  };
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

bool TDCFGridView::IsCaptionColumn(int column) {
  return column < kFirstValueColumn;
}

int TDCFGridView::WidestCaption() const {
  return std::max(kColumnWidth, static_cast<int>(viewport()->width() * kWidestCaptionShare));
}

void TDCFGridView::LayoutColumns() {
  const int columns = model() == nullptr ? 0 : model()->columnCount();
  captionWidths_.clear();
  for (int c = 0; c < columns; ++c) {
    if (IsCaptionColumn(c)) captionWidths_.push_back(c == 0 ? sizeHintForColumn(0) : kColumnWidth);
    if (!widener_->SizedByUser(c))
      widener_->SetWidth(
          c, IsCaptionColumn(c) ? std::min(captionWidths_.back(), WidestCaption()) : kColumnWidth);
  }
  // A portfolio's sums run wider than a period column is laid out for.
  widener_->WidenToShownRows();
}

// The share a caption may take follows the view, up to what its captions need.
void TDCFGridView::resizeEvent(QResizeEvent* event) {
  TCopyableTableView::resizeEvent(event);
  for (int c = 0; c < static_cast<int>(captionWidths_.size()); ++c) {
    if (widener_->SizedByUser(c)) continue;
    // A caption widened for rows scrolled into sight keeps that need.
    int& needed = captionWidths_[static_cast<std::size_t>(c)];
    needed = std::max(needed, columnWidth(c));
    const int width = std::min(needed, WidestCaption());
    if (width != columnWidth(c)) widener_->SetWidth(c, width);
  }
}

}  // namespace brantor
