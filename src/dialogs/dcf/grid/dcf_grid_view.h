#pragma once

#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

class TColumnWidener;

// A DCF grid whose caption column stays in place while the periods scroll past it: a second
// view over the same model shows only column 0, laid over the first column of this one. The
// period columns widen for a sum that does not fit them; a width the user set stays.
class TDCFGridView : public TCopyableTableView {
  Q_OBJECT

 public:
  explicit TDCFGridView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  QTableView& FrozenColumn() const { return *frozen_; }

 signals:
  // A right click on a cell of either part, with where the click was on the screen.
  void CellMenuRequested(const QModelIndex& index, const QPoint& globalPosition);
  // A double click on a cell, of the frozen caption column too.
  void CellDoubleClicked(const QModelIndex& index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 private:
  // After a reset: widths, and only column 0 in the frozen view.
  void LayoutColumns();
  void PlaceFrozenColumn();

  QTableView* frozen_;
  TColumnWidener* widener_;
};

}  // namespace brantor
