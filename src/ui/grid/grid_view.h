#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

class QKeyEvent;

namespace brantor {

class TColumnWidener;
class TGridDataSource;
class TGridDelegate;
class TGridFooter;

// What opens a cell's editor in a grid edited in place: typing (the key starts the text), F2 and a
// double-click; never a key that only moves to the cell.
inline constexpr QAbstractItemView::EditTriggers kCellEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
    QAbstractItemView::AnyKeyPressed;

// The table every grid view and grid dialog shows its data source in: rows selected whole
// until quick edit lets cells be edited in place, with the new-item row where allowed; a footer
// with the summed columns' totals; a column chooser on the header's context menu; columns as
// wide as their heading and first rows until sized otherwise, widening when a changed figure or
// a row scrolled into sight no longer fits; a click on a heading sorts by it, ascending then
// descending, the current record kept. Keys move as in a sheet: a move opens no editor; typing,
// F2, a double-click or, in quick edit, a click does, and Alt+Down or F4 on a list or date cell.
// The new-item row reached from another row by anything but Tab or Enter is highlighted whole,
// and typing there, or with no current cell, starts the new item in its first editable column;
// reached by Tab or Enter, or moved along, it highlights the one cell typing lands in. In quick
// edit Tab and Shift+Tab pass over the cells that take no input, which are shaded. Shift+F10
// opens the grid's menu as the Menu key does.
class TGridView : public QTableView {
  Q_OBJECT

 public:
  explicit TGridView(QWidget* parent = nullptr);

  using QTableView::edit;

  // Shows source (not owned), which keeps its declared column numbers however columns move.
  void SetSource(TGridDataSource* source);
  TGridDataSource* Source() const;
  TGridDelegate& Delegate() const { return *delegate_; }

  // Off first posts the edit in progress, so the typed value is kept.
  void SetQuickEdit(bool on, bool newItemRow, const QString& newItemPrompt);
  bool QuickEdit() const { return quickEdit_; }
  // Grids whose rows keep the list's order turn the heading clicks off.
  void SetSortable(bool on);
  // In quick edit Enter, in an editor or not, takes the next cell as Tab does, where a grid is
  // typed in as a sheet; off, Enter ends an edit where it stands and otherwise goes to the window.
  void SetEnterMovesOn(bool on) { enterMovesOn_ = on; }
  // A column whose width was set other than by fitting keeps it through refits.
  bool ColumnSizedByUser(int column) const;
  // Sizes every column not sized by the user to its heading, its first rows and its total.
  void FitColumns();
  // The columns share out the grid's width, none narrower than its figures need, as a dialog's
  // grid fills its dialog; off by default.
  void SetFillsView(bool on);

  // The record the focus is on, or -1.
  int FocusedRecord() const;
  void FocusRecord(int record);
  // Posts the edit in progress, if any.
  void PostEdit();
  // Posts the edit in progress when its cell can take what was typed; false, the editor kept
  // open with the text as typed and the focus in it, when the cell refuses it.
  bool TakeEdit();
  // Where the new-item row's prompt is drawn: across every shown column of the row, so that a
  // narrow first column does not cut it; empty while the row is hidden or being typed into.
  QRect NewItemPromptRect() const;

 signals:
  // The user changed a value in an open cell editor.
  void EditorChanged();

 protected:
  void updateGeometries() override;
  // Type-to-search is off: a key on a cell that cannot be edited would move the current row to
  // another record, and the next value typed would land in that record.
  void keyboardSearch(const QString& search) override;
  void paintEvent(QPaintEvent* event) override;
  // The new-item row's prompt is highlighted across the row, not only in the cell selected.
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  // Taking the focus selects the first cell, as a cell the user moved to is; the dialog opens
  // with nothing being typed, so one Escape leaves it.
  void focusInEvent(QFocusEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // The cell steps cells on from current in reading order over the first rows and the shown
  // columns, wrapping round; the first cell for no current one; invalid without rows.
  QModelIndex CellAfter(const QModelIndex& current, int steps, int rows) const;
  // The next cell from current, step 1 or -1, that can be typed into or ticked, over the first
  // rows; the next cell at all when none can.
  QModelIndex NextInputCell(const QModelIndex& current, int step, int rows) const;
  // Tab and Backtab out of an editor move on as they do without one: no editor opens there.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Rows follow the font, so a larger font is not cut off.
  void changeEvent(QEvent* event) override;

 private:
  void FitRowsToFont();
  void ChooseColumns(const QPoint& position);
  void OpenMenuByKey();
  void UpdateFooter();
  void SortIndicatorChanged(int column, Qt::SortOrder order);
  bool IsNewItemRow(int row) const;
  // The cell of row in the first shown column that can be edited; index when there is none.
  QModelIndex FirstEditableCell(const QModelIndex& index) const;
  bool MovesOnByEnter(const QKeyEvent& key) const;
  // Makes the cell after (MoveNext) or before (MovePrevious) the current one current, as Tab and
  // Shift+Tab do.
  void MoveCellwise(CursorAction action);

  // Held weakly: a window's source may go before the grid does.
  QPointer<TGridDataSource> source_;
  TGridDelegate* delegate_;
  TGridFooter* footer_;
  TColumnWidener* widener_;
  bool quickEdit_ = true;
  bool enterMovesOn_ = false;
  // The new-item row is highlighted whole, not in its current cell alone.
  bool newItemRowWhole_ = true;
  // The current cell is being moved on cell by cell, by Tab or Enter.
  bool movingCellwise_ = false;
  // The heading the rows are sorted by, -1 for none.
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  // The cell a plain left press fell on, until its release.
  QPersistentModelIndex pressed_;
};

// True when the mouse is over a cell of a record: a double-click there edits, while one on a
// header, the new-item row or empty space does not.
bool IsMouseOverRecordCell(const TGridView& view);

}  // namespace brantor
