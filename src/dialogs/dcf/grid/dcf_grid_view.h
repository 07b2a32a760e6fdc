#pragma once

#include <vector>

#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

class TColumnWidener;

// A DCF grid whose caption column stays in place while the periods scroll past it. The period
// columns widen for a sum that does not fit them, also for one that comes into sight as the view
// grows; the caption columns take a share of the view at most, eliding a longer caption and
// showing it whole on hover; a width the user set stays.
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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static bool IsCaptionColumn(int column);
  // The most a caption column takes of the view as it is now.
  int WidestCaption() const;
  // After a reset: the widths of the captions and the periods.
  void LayoutColumns();

  TColumnWidener* widener_;
  // What each caption column needs to show its captions whole, as last measured.
  std::vector<int> captionWidths_;
};

}  // namespace brantor
