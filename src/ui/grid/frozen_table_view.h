#pragma once

#include <QList>
#include <QTableView>

class QMouseEvent;

namespace brantor {

// A table whose first column, first row, or both stay in place while the rest scrolls under
// them. Each frozen part is a second view over the same model and selection, laid over the
// table and held at the table's scroll offsets, row heights, column widths and header height,
// so that a caption always stands beside its figures. Without parts it is a plain table.
class TFrozenTableView : public QTableView {
  Q_OBJECT

 public:
  explicit TFrozenTableView(QWidget* parent = nullptr);
  ~TFrozenTableView() override;

  // Keeps the first column, the first row, or both in place; called once, before the model.
  void Freeze(bool firstColumn, bool firstRow);

  void setModel(QAbstractItemModel* model) override;
  void setSelectionModel(QItemSelectionModel* selectionModel) override;

  // The parts laid over the table; null when not frozen.
  QTableView* FrozenColumn() const { return column_; }
  QTableView* FrozenRow() const { return row_; }
  QTableView* FrozenCorner() const { return corner_; }
  // This table, then each part laid over it.
  QList<QTableView*> Parts();

 protected:
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  // Type-to-search is off, as in the other grids: a figure typed is no way to move.
  void keyboardSearch(const QString& search) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* NewPart(const char* name);
  QList<QTableView*> FrozenParts() const;
  // After the model's rows or columns changed: the parts take the table's look and sizes.
  void LayOutParts();
  void CopyLook(QTableView& part) const;
  void RowResized(int row);
  void ColumnResized(int column);
  void PlaceParts();
  // Sets each part's offsets to the table's, along the direction in which it scrolls.
  void FollowScrolling();
  void ClickOnTable(const QTableView& part, const QMouseEvent& event);
  // Scrolls a cell out from under the frozen parts.
  void Uncover(const QModelIndex& index);
  int FrozenWidth() const;
  int FrozenHeight() const;

  QTableView* column_ = nullptr;
  QTableView* row_ = nullptr;
  QTableView* corner_ = nullptr;
  bool following_ = false;
  // The mouse button is down on a part's header.
  bool sizingOnPart_ = false;
};

}  // namespace brantor
