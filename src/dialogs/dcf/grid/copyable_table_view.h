#pragma once

#include <QModelIndexList>
#include <QString>

#include "ui/grid/frozen_table_view.h"

class QAbstractItemModel;

namespace brantor {

// The display texts of the selected cells as tab-separated lines, one line per row from the top
// row of the selection to its bottom and one field per column from its left to its right;
// unselected cells inside that rectangle give empty fields.
QString SelectionAsTabText(const QAbstractItemModel& model, const QModelIndexList& selection);

// Every row of view's model as tab-separated lines under a line of the column captions, the
// columns as the view shows them: in its order, without those it hides.
QString RowsAsTabText(const QTableView& view);
// Makes Ctrl+C on view copy RowsAsTabText to the clipboard, whatever is selected.
void CopyAllRowsOnCtrlC(QTableView& view);

// A read-only table whose selected cells Ctrl+C copies to the clipboard as tab-separated text,
// ready to paste into a spreadsheet.
class TCopyableTableView : public TFrozenTableView {
  Q_OBJECT

 public:
  explicit TCopyableTableView(QWidget* parent = nullptr);

  void CopySelection() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brantor
