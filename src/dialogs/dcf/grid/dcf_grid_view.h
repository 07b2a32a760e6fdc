#pragma once

#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

class TColumnWidener;

// A DCF grid whose caption column stays in place while the periods scroll past it. The period
// columns widen for a sum that does not fit them; a width the user set stays.
class TDCFGridView : public TCopyableTableView {
  Q_OBJECT

 public:
  explicit TDCFGridView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

 signals:
  // A right click on a cell of either part, with where the click was on the screen.
  void CellMenuRequested(const QModelIndex& index, const QPoint& globalPosition);
  // A double click on a cell, of the frozen caption column too.
  void CellDoubleClicked(const QModelIndex& index);

 private:
  // After a reset: the widths of the captions and the periods.
  void LayoutColumns();

  TColumnWidener* widener_;
};

}  // namespace brantor
