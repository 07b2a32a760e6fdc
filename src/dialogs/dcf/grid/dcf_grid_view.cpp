#include "dialogs/dcf/grid/dcf_grid_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include "ui/grid/column_widener.h"

namespace brantor {

namespace {
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 21;
}  // namespace

TDCFGridView::TDCFGridView(QWidget* parent)
    : TCopyableTableView(parent),
      frozen_(new QTableView(this)),
      widener_(new TColumnWidener(*this)) {
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  setHorizontalScrollMode(ScrollPerPixel);
  frozen_->setObjectName("FrozenColumn");
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->verticalHeader()->hide();
  frozen_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollMode(ScrollPerPixel);
  frozen_->setEditTriggers(NoEditTriggers);
  frozen_->setStyleSheet("QTableView { border: none; }");
  viewport()->stackUnder(frozen_);
  for (QTableView* view : {static_cast<QTableView*>(this), frozen_}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& where) {
      const QModelIndex index = view->indexAt(where);
      if (!index.isValid()) return;
      setCurrentIndex(index);
      emit CellMenuRequested(index, view->viewport()->mapToGlobal(where));
    });
    connect(view, &QAbstractItemView::doubleClicked, this, &TDCFGridView::CellDoubleClicked);
  }
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            if (section != 0) return;
            frozen_->setColumnWidth(0, size);
            PlaceFrozenColumn();
          });
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setValue);
}

void TDCFGridView::setModel(QAbstractItemModel* model) {
  TCopyableTableView::setModel(model);
  frozen_->setModel(model);
  frozen_->setSelectionModel(selectionModel());
  connect(model, &QAbstractItemModel::modelReset, this, &TDCFGridView::LayoutColumns);
  widener_->Watch(*model);
  LayoutColumns();
}

void TDCFGridView::LayoutColumns() {
  frozen_->setSelectionModel(selectionModel());
  const int columns = model() == nullptr ? 0 : model()->columnCount();
  for (int c = 0; c < columns; ++c) {
    frozen_->setColumnHidden(c, c != 0);
    if (!widener_->SizedByUser(c))
      widener_->SetWidth(c, c == 0 ? sizeHintForColumn(0) : kColumnWidth);
  }
  // A portfolio's sums run wider than a period column is laid out for.
  widener_->WidenToShownRows();
  frozen_->setVisible(columns > 0);
  PlaceFrozenColumn();
}

void TDCFGridView::PlaceFrozenColumn() {
  frozen_->setColumnWidth(0, columnWidth(0));
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                       viewport()->height() + horizontalHeader()->height());
}

void TDCFGridView::resizeEvent(QResizeEvent* event) {
  TCopyableTableView::resizeEvent(event);
  PlaceFrozenColumn();
}

// Moving left past the frozen column scrolls the periods back under it.
QModelIndex TDCFGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  QModelIndex current = TCopyableTableView::moveCursor(cursorAction, modifiers);
  if (cursorAction == MoveLeft && current.column() > 0 &&
      visualRect(current).topLeft().x() < frozen_->columnWidth(0)) {
    const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x() -
                         frozen_->columnWidth(0);
    horizontalScrollBar()->setValue(newValue);
  }
  return current;
}

void TDCFGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (index.column() > 0) TCopyableTableView::scrollTo(index, hint);
}

}  // namespace brantor
