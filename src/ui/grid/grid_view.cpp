/*
 * Runs a table over a data source and, in quick edit, lets its cells be typed over in place.
 * Typing, F2, F4 or a click come to edit, which picks the cell; the delegate makes the editor, and
 * closeEditor ends it and moves on. Records fill the rows below ShownCount, and the new item row,
 * when shown, stands at row ShownCount itself, so a row must be checked against that count before
 * it is taken for a record. Two flags, movingCellwise_ and newItemRowWhole_, carry how that row
 * was reached from the key handling to the painting.
 */
#include "ui/grid/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <vector>

#include "ui/grid/column_widener.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/key_move_selection.h"

namespace brantor {

namespace {
const QColor kQuickEditRows(192, 220, 192);
// How many rows a column is fitted to: enough to see the typical value without reading a long
// list through.
constexpr int kFittedRows = 50;
// A column grows to at most this many average characters; a longer text is cut.
constexpr int kWidestColumnCharacters = 40;

bool OpensList(const QKeyEvent& key) {
  return key.key() == Qt::Key_F4 ||
         (key.key() == Qt::Key_Down && key.modifiers() == Qt::AltModifier);
}

// The kinds of cell whose editor F4 or Alt+Down opens; in a cell of another kind these keys keep
// the table's own meaning.
bool IsListOrDate(TColumnKind kind) {
  return kind == TColumnKind::Reference || kind == TColumnKind::Enumeration ||
         kind == TColumnKind::ImageCombo || kind == TColumnKind::Suggested ||
         kind == TColumnKind::Date;
}

bool OpensMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

// The editor shows its whole text selected, read from its start however narrow the cell.
void ShowFromStart(QWidget* editor) {
  QLineEdit* line = EditorLine(editor);
  if (line == nullptr) return;
  const int length = static_cast<int>(line->text().size());
  // The negative length selects backwards: for a text of 9 characters the selection runs from 9 to
  // 0 and leaves the caret at 0, so the line scrolls to its start.
  line->setSelection(length, -length);
}

// F2 amends the text, as in a sheet: the caret at its end, nothing selected.
void CaretAtEnd(QWidget* editor) {
  QLineEdit* line = EditorLine(editor);
  if (line == nullptr) return;
  line->deselect();
  line->end(false);
}

bool TakesInput(const QModelIndex& cell) {
  return cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
}

}  // namespace

TGridView::TGridView(QWidget* parent)
    : QTableView(parent),
      delegate_(new TGridDelegate(this)),
      footer_(new TGridFooter(*this)),
      widener_(new TColumnWidener(*this)) {
  setItemDelegate(delegate_);
  // Its commands act on the record focused, so no more than that one is highlighted.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAlternatingRowColors(true);
  FitRowsToFont();
  connect(delegate_, &TGridDelegate::EditorChanged, this, &TGridView::EditorChanged);
  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
          &TGridView::ChooseColumns);
  // The footer paints at the header's positions, so a column resized, moved or scrolled must
  // repaint it, or the totals would stand under the wrong columns.
  connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
  connect(horizontalHeader(), &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
  // A long text is cut rather than widen its column past the room for a typical one.
  widener_->MostWidth = [this](int column) {
    // The heading's own width wins over the 40 characters: at 7 pixels a character the limit is
    // 280, but a heading that needs 310 gets 310.
    return std::max(fontMetrics().averageCharWidth() * kWidestColumnCharacters,
                    horizontalHeader()->sectionSizeHint(column));
  };
  // A total needs room as its cells do.
  widener_->LeastWidth = [this](int column) {
    const QString total = footer_->Text(column);
    return total.isEmpty() ? 0 : widener_->Margin() + fontMetrics().horizontalAdvance(total);
  };
  // Connected before SetSortable turns sorting on. Slots run in the order they were connected, so
  // an open edit is posted before the table's own sort moves the rows.
  connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &TGridView::SortIndicatorChanged);
  footer_->hide();
  SetQuickEdit(false, false, {});
  SetSortable(true);
}

void TGridView::SetSortable(bool on) {
  // No heading is sorted by until one is clicked.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  sortColumn_ = -1;
  // Turning sorting on sorts at once by the column the indicator shows, so the indicator is
  // cleared before this.
  setSortingEnabled(on);
  horizontalHeader()->setSortIndicatorShown(on);
}

void TGridView::SortIndicatorChanged(int column, Qt::SortOrder order) {
  if (column < 0 || source_ == nullptr || column >= source_->ColumnCount()) return;
  // A column that is not sortable leaves sortColumn_ and sortOrder_ as they were. The header's
  // signals are blocked while its indicator is put back, since the change would otherwise come
  // here again as a new click.
  if (!source_->Column(column).Sortable) {
    // The heading's click is refused: the indicator stays where the rows are sorted.
    const QSignalBlocker block(horizontalHeader());
    horizontalHeader()->setSortIndicator(sortColumn_, sortOrder_);
    horizontalHeader()->viewport()->update();
    return;
  }
  PostEdit();
  sortColumn_ = column;
  sortOrder_ = order;
}

bool TGridView::ColumnSizedByUser(int column) const {
  return widener_->SizedByUser(column);
}

void TGridView::FitColumns() {
  if (source_ == nullptr) return;
  const QHeaderView& header = *horizontalHeader();
  const int rows = std::min(source_->ShownCount(), kFittedRows);
  for (int column = 0; column < source_->ColumnCount(); ++column) {
    if (ColumnSizedByUser(column) || header.isSectionHidden(column)) continue;
    // The width starts from the heading and the total, grows to the widest of the sampled cells
    // and is then cut to the most allowed: a heading of 60, a total of 90 and a cell of 500 under
    // a limit of 280 give 280. Columns the user sized are left alone.
    int width = std::max(header.sectionSizeHint(column), widener_->LeastWidth(column));
    for (int row = 0; row < rows; ++row)
      width = std::max(width, widener_->CellWidth(source_->index(row, column)));
    widener_->SetWidth(column, std::min(width, widener_->MostWidth(column)));
  }
  // The rows in sight beyond the first ones, as after a refresh that valued a later one.
  widener_->WidenToShownRows();
}

void TGridView::SetFillsView(bool on) {
  widener_->SetFillsView(on);
}

void TGridView::SetSource(TGridDataSource* source) {
  source_ = source;
  setModel(source);
  if (source == nullptr) return;
  connect(source, &QAbstractItemModel::modelReset, footer_, qOverload<>(&QWidget::update));
  connect(source, &QAbstractItemModel::dataChanged, footer_, qOverload<>(&QWidget::update));
  connect(source, &QAbstractItemModel::modelReset, this, &TGridView::FitColumns);
  connect(source, &QAbstractItemModel::rowsInserted, this, &TGridView::FitColumns);
  widener_->Watch(*source);
  // A change of layout, such as a sort, may carry the current cell out of sight; the view follows
  // it.
  connect(source, &QAbstractItemModel::layoutChanged, this, [this] {
    if (currentIndex().isValid()) scrollTo(currentIndex());
  });
  UpdateFooter();
  FitColumns();
}

TGridDataSource* TGridView::Source() const {
  return source_;
}

void TGridView::SetQuickEdit(bool on, bool newItemRow, const QString& newItemPrompt) {
  // Posted first, while the cell's row is still there: the open editor may stand in the new item
  // row, which the last step here takes away.
  if (!on) PostEdit();
  quickEdit_ = on;
  delegate_->SetEditable(on);
  setEditTriggers(on ? kCellEditTriggers : QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  QPalette colours = palette();
  colours.setColor(QPalette::AlternateBase,
                   on ? kQuickEditRows : colours.color(QPalette::ToolTipBase));
  setPalette(colours);
  if (source_ != nullptr) source_->SetNewItemRow(on && newItemRow, newItemPrompt);
}

void TGridView::PostEdit() {
  QWidget* editor = delegate_->OpenEditor();
  if (editor == nullptr || state() != QAbstractItemView::EditingState) return;
  // Writes the text through the delegate without asking whether the cell can take it; TakeEdit is
  // the way in for callers that must stop on a refusal.
  commitData(editor);
  // Committing may have closed the editor already, as when the grid was read again.
  if (delegate_->OpenEditor() == editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TGridView::TakeEdit() {
  // On false the editor is still open with the text as typed, so the caller must give up whatever
  // needed the edit finished.
  if (!delegate_->TakesOpenEditor()) return false;
  PostEdit();
  return true;
}

int TGridView::FocusedRecord() const {
  const QModelIndex current = currentIndex();
  // The new item row has no record, so it gives -1 as no current cell does: with 10 records shown,
  // row 9 is the last to give one.
  if (source_ == nullptr || !current.isValid() || current.row() >= source_->ShownCount()) return -1;
  return source_->RecordAt(current.row());
}

void TGridView::FocusRecord(int record) {
  // An invalid record clears the current cell rather than leave the focus on another record. A
  // valid one is turned into its row by RowOf and keeps the column the user was in.
  if (source_ == nullptr || record < 0 || record >= source_->ShownCount()) {
    setCurrentIndex({});
    return;
  }
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  setCurrentIndex(source_->index(source_->RowOf(record), column));
}

QRect TGridView::NewItemPromptRect() const {
  if (source_ == nullptr || !source_->NewItemRowShown()) return {};
  const int row = source_->ShownCount();
  // While something is typed into the row the prompt gives way, or it would be painted over the
  // row's other cells.
  if (state() == QAbstractItemView::EditingState && currentIndex().row() == row) return {};
  const QHeaderView& header = *horizontalHeader();
  // The prompt spans the shown columns: sections at 0 to 80 and 80 to 200 give 0 to 200. With no
  // column shown the two limits are never touched, left stays above right and the rectangle is
  // empty.
  int left = INT_MAX;
  int right = INT_MIN;
  for (int column = 0; column < source_->ColumnCount(); ++column) {
    if (header.isSectionHidden(column)) continue;
    const int start = header.sectionViewportPosition(column);
    left = std::min(left, start);
    right = std::max(right, start + header.sectionSize(column));
  }
  if (left >= right) return {};
  return QRect(left, rowViewportPosition(row), right - left, rowHeight(row));
}

void TGridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  const QRect prompt = NewItemPromptRect();
  if (prompt.isEmpty()) return;
  QPainter painter(viewport());
  const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  // Selected whole, the row is highlighted under the whole prompt, not only under the cell the
  // selection holds, which a longer prompt would run out of; otherwise the cell typing lands in
  // shows through the prompt.
  QRect highlighted;
  if (selectionModel()->rowIntersectsSelection(source_->ShownCount()))
    highlighted = newItemRowWhole_ ? prompt : visualRect(currentIndex()).intersected(prompt);
  if (newItemRowWhole_ && !highlighted.isEmpty())
    painter.fillRect(prompt, palette().brush(group, QPalette::Highlight));
  const QRect text = prompt.adjusted(4, 0, -4, 0);
  const auto draw = [&](const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, source_->NewItemPrompt());
  };
  // The prompt is drawn twice at the same place under clips that do not overlap. With the prompt
  // from 0 to 200 and the cell highlighted from 0 to 80, the placeholder colour shows from 80 on
  // and the highlighted colour before it, so a letter lying across the edge changes colour there.
  painter.setClipRegion(QRegion(prompt).subtracted(highlighted));
  draw(palette().color(QPalette::PlaceholderText));
  if (highlighted.isEmpty()) return;
  painter.setClipRect(highlighted);
  draw(palette().color(group, QPalette::HighlightedText));
}

void TGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  // The table repaints the cells whose selection changed, but the prompt runs on over their
  // neighbours and has to be repainted whole.
  viewport()->update(NewItemPromptRect());
}

void TGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!IsNewItemRow(current.row())) return;
  // Reached from another row, the new item row is highlighted whole unless Tab or Enter led there,
  // which move by cells. Once in it, a change of column narrows the highlight to one cell until
  // the row is left.
  if (!previous.isValid() || !IsNewItemRow(previous.row()))
    newItemRowWhole_ = !movingCellwise_;
  else if (current.column() != previous.column())
    newItemRowWhole_ = false;
  viewport()->update(NewItemPromptRect());
}

QItemSelectionModel::SelectionFlags TGridView::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
  return KeyMoveSelection(*this, event, QTableView::selectionCommand(index, event));
}

bool TGridView::IsNewItemRow(int row) const {
  return source_ != nullptr && source_->NewItemRowShown() && row == source_->ShownCount();
}

// Columns are tried in the order seen on screen, which differs from the source's once the user has
// moved one. When no shown cell of the row can be edited, the index comes back as given.
QModelIndex TGridView::FirstEditableCell(const QModelIndex& index) const {
  const QHeaderView& header = *horizontalHeader();
  for (int visual = 0; visual < header.count(); ++visual) {
    const int column = header.logicalIndex(visual);
    const QModelIndex cell = model()->index(index.row(), column);
    if (!header.isSectionHidden(column) && (cell.flags() & Qt::ItemIsEditable)) return cell;
  }
  return index;
}

bool TGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool typed = trigger == AnyKeyPressed;
  QModelIndex cell = index;
  // Typed with no current cell, as after a click below the rows, the keys start a new item.
  if (typed && !index.isValid() && source_ != nullptr && source_->NewItemRowShown())
    cell = source_->index(source_->ShownCount(), 0);
  // A new item is typed in from its first column when the row is highlighted whole, whichever
  // column the keys reached it in; in the one cell highlighted otherwise.
  if ((typed || trigger == EditKeyPressed) && cell.isValid() && IsNewItemRow(cell.row()) &&
      state() != EditingState && (!index.isValid() || newItemRowWhole_)) {
    cell = FirstEditableCell(cell);
    if (cell != index) setCurrentIndex(cell);
  }
  // Set before the call below, which creates the editor: the delegate has to know by then whether
  // Left and Right leave the cell.
  delegate_->SetOpenedByTyping(typed);
  QWidget* before = delegate_->OpenEditor();
  if (!QTableView::edit(cell, trigger, event)) return false;
  QWidget* opened = delegate_->OpenEditor();
  // A typed key is already in the editor, and selecting it would let the next key replace it. When
  // the editor is the same as before, none was opened by this call and the caret is left alone;
  // both are null when a check box was toggled in place.
  if (typed || opened == before) return true;
  if (trigger == EditKeyPressed)
    CaretAtEnd(opened);
  else
    ShowFromStart(opened);
  return true;
}

QModelIndex TGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Only Tab and Backtab in quick edit go from input to input; the other moves, and the grid out
  // of quick edit, keep the table's own.
  if (!quickEdit_ || model() == nullptr || (action != MoveNext && action != MovePrevious))
    return QTableView::moveCursor(action, modifiers);
  return NextInputCell(currentIndex(), action == MoveNext ? 1 : -1, model()->rowCount());
}

QModelIndex TGridView::CellAfter(const QModelIndex& current, int steps, int rows) const {
  const QHeaderView& header = *horizontalHeader();
  std::vector<int> columns;
  for (int visual = 0; visual < header.count(); ++visual)
    if (!header.isSectionHidden(header.logicalIndex(visual)))
      columns.push_back(header.logicalIndex(visual));
  const int width = static_cast<int>(columns.size());
  if (rows <= 0 || width == 0) return {};
  // With no current cell, or one beyond the rows given, the answer is the first cell, whatever the
  // steps.
  int position = 0;
  if (current.isValid() && current.row() < rows) {
    const int shown = header.visualIndex(current.column());
    int before = 0;
    for (int visual = 0; visual < shown; ++visual)
      if (!header.isSectionHidden(header.logicalIndex(visual))) ++before;
    // Shown cells are numbered row by row, hidden columns left out. With 2 rows of 3 shown
    // columns, one step from the end of row 0 is 0 * 3 + 2 + 1 = 3, the start of row 1.
    position = current.row() * width + before + steps;
  }
  const int cells = rows * width;
  // Goes round both ends: of 6 cells, 6 becomes 0 and -1 becomes 5.
  position = ((position % cells) + cells) % cells;
  return model()->index(position / width, columns[static_cast<std::size_t>(position % width)]);
}

QModelIndex TGridView::NextInputCell(const QModelIndex& current, int step, int rows) const {
  const QModelIndex first = CellAfter(current, step, rows);
  QModelIndex cell = first;
  // The count ends the search in a grid where no cell takes input, which would otherwise go round
  // for ever.
  for (int left = rows * model()->columnCount(); cell.isValid() && !TakesInput(cell) && left > 0;
       --left)
    cell = CellAfter(cell, step, rows);
  // With no cell to type into, Tab moves on one cell all the same.
  return cell.isValid() && TakesInput(cell) ? cell : first;
}

void TGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Enter in an editor ends its edit with this hint.
  if (hint == QAbstractItemDelegate::SubmitModelCache && enterMovesOn_ && quickEdit_)
    hint = QAbstractItemDelegate::EditNextItem;
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
    QTableView::closeEditor(editor, hint);
    return;
  }
  // The table's own answer to these hints would also open an editor in the cell reached. Here the
  // edit is closed without a move, and the move that follows only makes the next cell current.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  MoveCellwise(next ? MoveNext : MovePrevious);
}

void TGridView::MoveCellwise(CursorAction action) {
  const QModelIndex reached = moveCursor(action, Qt::NoModifier);
  if (!reached.isValid()) return;
  // Must be set while the current cell changes, as currentChanged runs inside that call and reads
  // it to choose between the whole row and one cell.
  const QScopedValueRollback cellwise(movingCellwise_, true);
  setCurrentIndex(reached);
}

bool TGridView::MovesOnByEnter(const QKeyEvent& key) const {
  return enterMovesOn_ && quickEdit_ && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

void TGridView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  if (MovesOnByEnter(*event)) {
    // An open editor's Enter closes it with the hint taken up in closeEditor; this is its echo.
    if (state() != EditingState) MoveCellwise(MoveNext);
    // An event not accepted goes on to the parent widget, where Enter could press a dialog's
    // default button.
    event->accept();
    return;
  }
  if (OpensMenu(*event) && state() != EditingState) {
    OpenMenuByKey();
    event->accept();
    return;
  }
  if (OpensList(*event) && quickEdit_ && source_ != nullptr && current.isValid() &&
      state() != EditingState) {
    // AllEditTriggers opens the editor whichever triggers are set. A date's editor need not be a
    // combo box, and then it is just opened; if no editor opens, the key goes on to the table.
    if (IsListOrDate(source_->CellKind(current)) && edit(current, AllEditTriggers, nullptr)) {
      if (auto* combo = qobject_cast<QComboBox*>(delegate_->OpenEditor())) combo->showPopup();
      event->accept();
      return;
    }
  }
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  // Keeps a flag already set by an outer call and restores it afterwards, so that Tab handled by
  // the table below still counts as a move by cells.
  const QScopedValueRollback cellwise(movingCellwise_, movingCellwise_ || tab);
  QTableView::keyPressEvent(event);
}

// As the Menu key does: the grid's menu at its current cell.
void TGridView::OpenMenuByKey() {
  const QRect cell = visualRect(currentIndex());
  // With no current cell the menu opens at the viewport's top left corner.
  const QPoint at = cell.isValid() ? cell.center() : QPoint();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
  QApplication::sendEvent(viewport(), &menu);
}

void TGridView::mousePressEvent(QMouseEvent* event) {
  // A click elsewhere in the grid leaves text the cell refused in its editor, as typed; leaving
  // it for the grid has warned already.
  if (QWidget* editor = delegate_->OpenEditor();
      editor != nullptr && delegate_->OpenEditorRefusal()) {
    editor->setFocus();
    return;
  }
  QTableView::mousePressEvent(event);
  const bool plain = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
  // Remembers the cell only for a plain left press, so a click with Ctrl or Shift, or with another
  // button, opens no editor.
  pressed_ = plain ? indexAt(event->position().toPoint()) : QModelIndex();
}

void TGridView::mouseReleaseEvent(QMouseEvent* event) {
  const QModelIndex released = indexAt(event->position().toPoint());
  // The release must fall on the cell pressed; a drag that ends on another cell is no click.
  const bool click = released.isValid() && released == pressed_;
  pressed_ = QModelIndex();
  QTableView::mouseReleaseEvent(event);
  // In quick edit a click on a cell opens its editor at once.
  if (click && quickEdit_ && state() != EditingState && released == currentIndex()) edit(released);
}

void TGridView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // The table has taken the new font by now, so rows and columns are measured with it.
  if (event->type() != QEvent::FontChange) return;
  FitRowsToFont();
  FitColumns();
}

void TGridView::FitRowsToFont() {
  // Six pixels beyond the font's height: a font 16 high gives rows of 22.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

// Left empty because the table would otherwise jump to a row whose text begins with the letters
// typed.
void TGridView::keyboardSearch(const QString&) {}

void TGridView::focusInEvent(QFocusEvent* event) {
  const bool hadCurrent = currentIndex().isValid();
  QTableView::focusInEvent(event);
  // On gaining focus with no current cell the table makes one current without selecting it;
  // setting it again selects it, so the user sees where the keys will act.
  if (!hadCurrent && currentIndex().isValid()) setCurrentIndex(currentIndex());
}

void TGridView::updateGeometries() {
  QTableView::updateGeometries();
  widener_->FillView();
  // Comes after the table's own step, which sets the margins for its headers alone and leaves none
  // at the bottom for the footer.
  UpdateFooter();
}

void TGridView::UpdateFooter() {
  bool summed = false;
  for (int column = 0; source_ != nullptr && column < source_->ColumnCount(); ++column)
    summed = summed || source_->Column(column).Summed;
  const int footerHeight = summed ? horizontalHeader()->height() : 0;
  // The table view keeps its headers in the other margins.
  const QMargins margins = viewportMargins();
  if (margins.bottom() != footerHeight)
    setViewportMargins(margins.left(), margins.top(), margins.right(), footerHeight);
  footer_->setVisible(summed);
  if (!summed) return;
  const QRect area = viewport()->geometry();
  // The strip lies in the bottom margin. A QRect's bottom is its last row of pixels, hence the 1:
  // a viewport ending at 299 puts the strip at 300. It runs from frame to frame, row headings
  // included.
  footer_->setGeometry(frameWidth(), area.bottom() + 1, width() - 2 * frameWidth(), footerHeight);
  footer_->update();
}

void TGridView::ChooseColumns(const QPoint& position) {
  if (source_ == nullptr) return;
  QMenu menu(this);
  for (int column = 0; column < source_->ColumnCount(); ++column) {
    QAction* action = menu.addAction(source_->Column(column).Caption);
    action->setCheckable(true);
    // Checked before the signal is connected, so that building the menu hides or shows nothing.
    action->setChecked(!isColumnHidden(column));
    connect(action, &QAction::toggled, this,
            [this, column](bool shown) { setColumnHidden(column, !shown); });
  }
  menu.exec(horizontalHeader()->mapToGlobal(position));
}

bool IsMouseOverRecordCell(const TGridView& view) {
  const QPoint point = view.viewport()->mapFromGlobal(QCursor::pos());
  if (!view.viewport()->rect().contains(point)) return false;
  const QModelIndex index = view.indexAt(point);
  // A row from ShownCount on is the new item row and counts as no record; points over the headers
  // or the footer were ruled out by the viewport's rectangle.
  return index.isValid() && view.Source() != nullptr && index.row() < view.Source()->ShownCount();
}

}  // namespace brantor
