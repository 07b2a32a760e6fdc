/*
 * Keeps captions in place by laying up to three extra views over the table and steering them from
 * it. Sizes and offsets flow from the table to the parts through RowResized, ColumnResized,
 * PlaceParts and FollowScrolling; mouse clicks, wheel turns and caption resizing flow back through
 * eventFilter and the header connection made in NewPart. Both directions can set each other off,
 * so following_ and the comparisons of sizes stop the loops. Freeze has to come before setModel,
 * which hands the model to the parts that exist by then.
 */
#include "ui/grid/frozen_table_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/grid/key_move_selection.h"

namespace brantor {

namespace {

bool IsClickOrDrag(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::MouseMove:
      // A move with no button held is mere hovering and stays with the part.
      return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default:
      return false;
  }
}

// A frozen part, which tells its table whenever it may have moved its own offsets, so that the
// table sets them back to its own.
class TFrozenPart : public QTableView {
 public:
  TFrozenPart(QWidget* parent, std::function<void()> moved)
      : QTableView(parent), moved_(std::move(moved)) {}

 protected:
  // The base class recomputes the scroll bars here and may shift the offsets, so the table is told
  // afterwards and has the last word.
  void updateGeometries() override {
    QTableView::updateGeometries();
    moved_();
  }
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    moved_();
  }

 private:
  std::function<void()> moved_;
};

// Parts scroll per pixel, so that a scroll bar value is an offset whatever the table's mode.
void HoldOffset(QTableView& part, Qt::Orientation orientation, int offset) {
  const bool down = orientation == Qt::Vertical;
  QScrollBar& bar = down ? *part.verticalScrollBar() : *part.horizontalScrollBar();
  QHeaderView& header = down ? *part.verticalHeader() : *part.horizontalHeader();
  // The bar clamps to the part's own range, which can be shorter than the table's. For an offset
  // of 300 and a maximum of 280 the bar stops at 280; the header is then set to 300 directly and
  // the viewport repainted, as no scrolling did it.
  bar.setValue(offset);
  if (header.offset() == offset) return;
  header.setOffset(offset);
  part.viewport()->update();
}

// Scrolls back until no pixel of a line, hidden() of them now, lies under a frozen part.
void ScrollBackWhileHidden(QScrollBar& bar, bool perPixel, const std::function<int()>& hidden) {
  // Per pixel, 30 hidden pixels are taken back in one step. Per item, the bar counts lines of
  // differing size, so it goes back one line at a time and measures again. Stopping at the minimum
  // ends the loop when the line cannot be uncovered.
  while (hidden() > 0 && bar.value() > bar.minimum())
    bar.setValue(bar.value() - (perPixel ? hidden() : 1));
}

}  // namespace

TFrozenTableView::TFrozenTableView(QWidget* parent) : QTableView(parent) {}

// The parts go first, while the table they report to is still whole.
TFrozenTableView::~TFrozenTableView() {
  // Each member is nulled before its view is deleted, so that FrozenParts() no longer lists a view
  // that is being destroyed if an event or callback arrives meanwhile.
  for (QTableView** part : {&corner_, &row_, &column_}) delete std::exchange(*part, nullptr);
}

void TFrozenTableView::Freeze(bool firstColumn, bool firstRow) {
  if (firstColumn) column_ = NewPart("FrozenColumn");
  if (firstRow) row_ = NewPart("FrozenRow");
  // The corner covers the crossing of the other two parts. It is made last because a later child
  // widget lies above its earlier siblings.
  if (firstColumn && firstRow) corner_ = NewPart("FrozenCorner");
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row) { RowResized(row); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column) { ColumnResized(column); });
}

QTableView* TFrozenTableView::NewPart(const char* name) {
  // The part is a child of the table and calls back into it, so it must not outlive it; the
  // destructor sees to the order.
  auto* part = new TFrozenPart(this, [this] { FollowScrolling(); });
  part->setObjectName(name);
  part->setFocusPolicy(Qt::NoFocus);
  part->setFrameShape(QFrame::NoFrame);
  part->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  part->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  part->setHorizontalScrollMode(ScrollPerPixel);
  part->setVerticalScrollMode(ScrollPerPixel);
  part->setEditTriggers(NoEditTriggers);
  part->setAutoScroll(false);
  part->verticalHeader()->hide();
  part->installEventFilter(this);
  part->viewport()->installEventFilter(this);
  part->hide();
  part->horizontalHeader()->viewport()->installEventFilter(this);
  // A caption the user widens on the part widens the table's column under it; the part's own
  // resizes, as when the model is reset, leave the table's widths alone.
  connect(part->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            // sizingOnPart_ is set by eventFilter while the button is down on a part's header. A
            // width of 0 comes from hiding a column, not from dragging. When a drag takes column 0
            // from 80 to 100, the table is set to 100, ColumnResized finds that part already at
            // 100, and the exchange ends there.
            if (sizingOnPart_ && width > 0 && width != columnWidth(column))
              setColumnWidth(column, width);
          });
  return part;
}

QList<QTableView*> TFrozenTableView::FrozenParts() const {
  QList<QTableView*> parts;
  for (QTableView* part : {column_, row_, corner_})
    if (part != nullptr) parts << part;
  return parts;
}

QList<QTableView*> TFrozenTableView::Parts() {
  return QList<QTableView*>{this} + FrozenParts();
}

void TFrozenTableView::setModel(QAbstractItemModel* model) {
  // The parts take the model first: the base setModel makes a new selection model and passes it to
  // setSelectionModel, and a view refuses a selection model that belongs to another model than its
  // own.
  for (QTableView* part : FrozenParts()) part->setModel(model);
  QTableView::setModel(model);
  if (model == nullptr || FrozenParts().isEmpty()) return;
  // Unique connections keep LayOutParts from running twice for one change when the same model is
  // set again.
  for (const auto signal :
       {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
    connect(model, signal, this, &TFrozenTableView::LayOutParts, Qt::UniqueConnection);
  connect(model, &QAbstractItemModel::modelReset, this, &TFrozenTableView::LayOutParts,
          Qt::UniqueConnection);
  connect(model, &QAbstractItemModel::layoutChanged, this, &TFrozenTableView::LayOutParts,
          Qt::UniqueConnection);
  LayOutParts();
}

// Also reached from the base class's setModel. Sharing one selection model makes the current cell
// and the selection the same in the table and its parts.
void TFrozenTableView::setSelectionModel(QItemSelectionModel* selectionModel) {
  QTableView::setSelectionModel(selectionModel);
  for (QTableView* part : FrozenParts()) part->setSelectionModel(selectionModel);
}

void TFrozenTableView::LayOutParts() {
  const QAbstractItemModel* shown = model();
  if (shown == nullptr) return;
  // The look goes before the sizes: setting a header's default section size resizes its shown
  // sections, and would undo heights and widths copied earlier.
  for (QTableView* part : FrozenParts()) CopyLook(*part);
  // Only the frozen column needs every row's height, only the frozen row every column's width.
  const int rows = column_ != nullptr ? shown->rowCount(rootIndex()) : 1;
  // With just the first row frozen, a model of 1000 rows and 12 columns costs one row height and
  // 12 column widths. The loops below cut the limit of 1 to 0 for an empty model.
  const int columns = row_ != nullptr ? shown->columnCount(rootIndex()) : 1;
  for (int row = 0; row < std::min(rows, shown->rowCount(rootIndex())); ++row) RowResized(row);
  for (int column = 0; column < std::min(columns, shown->columnCount(rootIndex())); ++column)
    ColumnResized(column);
  PlaceParts();
}

void TFrozenTableView::CopyLook(QTableView& part) const {
  part.setItemDelegate(itemDelegate());
  part.setShowGrid(showGrid());
  part.setGridStyle(gridStyle());
  part.setWordWrap(wordWrap());
  part.setTextElideMode(textElideMode());
  part.setAlternatingRowColors(alternatingRowColors());
  part.setSelectionMode(selectionMode());
  part.setSelectionBehavior(selectionBehavior());
  part.verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  part.horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
}

void TFrozenTableView::RowResized(int row) {
  for (QTableView* part : FrozenParts()) {
    // The frozen column shows all the rows, while the other parts show row 0 alone: a new height
    // for row 5 concerns column_, one for row 0 every part.
    if (part != column_ && row != 0) continue;
    part->setRowHidden(row, isRowHidden(row));
    // A hidden row reports a height of 0, which must not be copied as its size. Equal heights are
    // skipped to spare the part a needless layout.
    if (!isRowHidden(row) && part->rowHeight(row) != rowHeight(row))
      part->setRowHeight(row, rowHeight(row));
  }
  // Row 0 sets the height of the frozen row and the corner, so they are placed again.
  if (row == 0) PlaceParts();
}

void TFrozenTableView::ColumnResized(int column) {
  for (QTableView* part : FrozenParts()) {
    // The mirror of RowResized: the frozen row follows every column, the others column 0 alone.
    if (part != row_ && column != 0) continue;
    part->setColumnHidden(column, isColumnHidden(column));
    if (!isColumnHidden(column) && part->columnWidth(column) != columnWidth(column))
      part->setColumnWidth(column, columnWidth(column));
  }
  if (column == 0) PlaceParts();
}

int TFrozenTableView::FrozenWidth() const {
  return column_ != nullptr ? columnWidth(0) : 0;
}

int TFrozenTableView::FrozenHeight() const {
  return row_ != nullptr ? rowHeight(0) : 0;
}

void TFrozenTableView::PlaceParts() {
  if (FrozenParts().isEmpty()) return;
  const QRect area = viewport()->geometry();
  const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
  // Without a cell to freeze the parts are hidden, and the plain table shows through.
  const bool filled = model() != nullptr && model()->rowCount(rootIndex()) > 0 &&
                      model()->columnCount(rootIndex()) > 0;
  // A caption wider or higher than the viewport is cut to it, so that no part covers the scroll
  // bars.
  const int width = std::min(FrozenWidth(), area.width());
  const int height = std::min(FrozenHeight(), area.height());
  const auto place = [&](QTableView* part, int partWidth, int partHeight) {
    if (part == nullptr) return;
    part->horizontalHeader()->setVisible(!horizontalHeader()->isHidden());
    part->horizontalHeader()->setFixedHeight(header);
    // The viewport starts below the table's header, so a part starts one header height higher and
    // its own header covers the table's. With the viewport at (30, 24), a header of 24 and a first
    // column of 80, the frozen column lies at (30, 0) and is 80 wide.
    part->setGeometry(area.x(), area.y() - header, partWidth, header + partHeight);
    part->setVisible(filled);
  };
  place(column_, width, area.height());
  place(row_, area.width(), height);
  place(corner_, width, height);
  FollowScrolling();
}

void TFrozenTableView::FollowScrolling() {
  // Setting a part's offset scrolls it, and the part then calls back here; without this check the
  // two would call each other again.
  if (following_) return;
  const QScopedValueRollback<bool> following(following_, true);
  // Taken from the headers, whose offsets are in pixels; the table's scroll bars count lines when
  // it scrolls per item.
  const int down = verticalHeader()->offset();
  const int across = horizontalHeader()->offset();
  if (column_ != nullptr) {
    HoldOffset(*column_, Qt::Vertical, down);
    HoldOffset(*column_, Qt::Horizontal, 0);
  }
  if (row_ != nullptr) {
    HoldOffset(*row_, Qt::Vertical, 0);
    HoldOffset(*row_, Qt::Horizontal, across);
  }
  if (corner_ != nullptr) {
    HoldOffset(*corner_, Qt::Vertical, 0);
    HoldOffset(*corner_, Qt::Horizontal, 0);
  }
}

void TFrozenTableView::updateGeometries() {
  // The base class settles the viewport and the header height first, as PlaceParts reads both.
  QTableView::updateGeometries();
  PlaceParts();
}

void TFrozenTableView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  FollowScrolling();
}

// The keys move over the figures, as in a grid whose captions are fixed: Home and Ctrl+Home
// bring the first figure and the start of the grid into sight. The mouse still reaches a caption.
QModelIndex TFrozenTableView::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) {
  QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
  if (!next.isValid()) return next;
  const auto firstShown = [](int count, const auto& hidden) {
    for (int line = 1; line < count; ++line)
      if (!hidden(line)) return line;
    return 0;
  };
  if (column_ != nullptr && next.column() == 0) {
    const int column =
        firstShown(model()->columnCount(rootIndex()), [this](int c) { return isColumnHidden(c); });
    next = next.siblingAtColumn(column);
  }
  if (row_ != nullptr && next.row() == 0) {
    const int row =
        firstShown(model()->rowCount(rootIndex()), [this](int r) { return isRowHidden(r); });
    next = next.siblingAtRow(row);
  }
  return next;
}

void TFrozenTableView::keyboardSearch(const QString&) {}

// A frozen caption needs no scrolling along its own line: the table keeps its place there.
void TFrozenTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const bool inFrozenColumn = column_ != nullptr && index.column() == 0;
  const bool inFrozenRow = row_ != nullptr && index.row() == 0;
  const int across = horizontalScrollBar()->value();
  const int down = verticalScrollBar()->value();
  // The base class knows nothing of the parts and takes a cell beneath one as being in sight,
  // hence the call to Uncover at the end.
  QTableView::scrollTo(index, hint);
  if (inFrozenColumn) horizontalScrollBar()->setValue(across);
  if (inFrozenRow) verticalScrollBar()->setValue(down);
  Uncover(index);
}

QItemSelectionModel::SelectionFlags TFrozenTableView::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
  return KeyMoveSelection(*this, event, QTableView::selectionCommand(index, event));
}

void TFrozenTableView::Uncover(const QModelIndex& index) {
  // Column 0 is the frozen one and needs no uncovering. With a frozen width of 80 and a column
  // starting at 50, 30 pixels are hidden and the bar goes back by 30.
  if (column_ != nullptr && index.column() > 0) {
    ScrollBackWhileHidden(*horizontalScrollBar(), horizontalScrollMode() == ScrollPerPixel,
                          [&] { return FrozenWidth() - columnViewportPosition(index.column()); });
  }
  if (row_ != nullptr && index.row() > 0) {
    ScrollBackWhileHidden(*verticalScrollBar(), verticalScrollMode() == ScrollPerPixel,
                          [&] { return FrozenHeight() - rowViewportPosition(index.row()); });
  }
}

// The parts take no focus, no scrolling and no clicks of their own: the table does all three.
bool TFrozenTableView::eventFilter(QObject* watched, QEvent* event) {
  const QList<QTableView*> parts = FrozenParts();
  const bool onHeader = std::any_of(parts.cbegin(), parts.cend(), [&](QTableView* part) {
    return watched == part->horizontalHeader()->viewport();
  });
  // The event itself goes on to the header, which does the resizing; the flag just marks the
  // widths reported until the release as the user's.
  if (onHeader && event->type() == QEvent::MouseButtonPress) sizingOnPart_ = true;
  if (onHeader && event->type() == QEvent::MouseButtonRelease) sizingOnPart_ = false;
  const bool onPart = std::any_of(parts.cbegin(), parts.cend(), [&](QTableView* part) {
    return watched == part || watched == part->viewport();
  });
  if (!onPart) return QTableView::eventFilter(watched, event);
  if (event->type() == QEvent::Wheel) {
    // The table's viewport scrolls and the parts follow. Returning true keeps the part from
    // handling the turn as well.
    QCoreApplication::sendEvent(viewport(), event);
    return true;
  }
  // The parts have the NoFocus policy, so a press on one has to give the table the focus
  // explicitly.
  if (event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
  const auto clicked = std::find_if(parts.cbegin(), parts.cend(),
                                    [&](QTableView* part) { return watched == part->viewport(); });
  // IsClickOrDrag lets through mouse events alone, which makes the cast below valid.
  if (clicked != parts.cend() && IsClickOrDrag(*event)) {
    ClickOnTable(**clicked, static_cast<QMouseEvent&>(*event));
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

// A click on a part is the table's, so that the table starts its range from the cell clicked and
// Shift with a key or a click extends that range, whichever part the cells lie in.
void TFrozenTableView::ClickOnTable(const QTableView& part, const QMouseEvent& event) {
  // The viewports lie at the same place, each scrolled by its own offsets.
  const QPoint shift(part.horizontalHeader()->offset() - horizontalHeader()->offset(),
                     part.verticalHeader()->offset() - verticalHeader()->offset());
  // Turns a point on the part into the table's coordinates. On the frozen row at y 10, with the
  // table scrolled down 200, the shift is 0 - 200 and the result -190. That is outside the
  // viewport, yet the table adds its offset of 200 and finds y 10 of its contents, in row 0.
  const QPointF at = event.position() + shift;
  QMouseEvent onTable(event.type(), at, viewport()->mapToGlobal(at), event.button(),
                      event.buttons(), event.modifiers());
  // sendEvent returns after delivery, so the event can live on the stack.
  QCoreApplication::sendEvent(viewport(), &onTable);
}

}  // namespace brantor
