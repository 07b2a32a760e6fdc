/*
 * Turns table cells into tab-separated text and puts it on the clipboard on Ctrl+C. There are two
 * ways in: TCopyableTableView handles the key itself and copies its selection, while
 * CopyAllRowsOnCtrlC hangs an event filter on any QTableView and copies its whole model. Both take
 * the key press for themselves, so the standard handling, which copies just the current cell, does
 * not overwrite the result.
 */
#include "dialogs/dcf/grid/copyable_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace brantor {

QString SelectionAsTabText(const QAbstractItemModel& model, const QModelIndexList& selection) {
  if (selection.isEmpty()) return {};
  // The bounds start from the first index, which is why an empty selection has to return before
  // this.
  int top = selection.front().row(), bottom = top;
  int left = selection.front().column(), right = left;
  for (const QModelIndex& index : selection) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  const int width = right - left + 1;
  // Starts with empty fields throughout, so cells left unselected need no handling. Selecting row
  // 2, column 1 and row 4, column 3 gives three lines of three fields, with text in the first
  // field of the first line and the last field of the third.
  std::vector<QStringList> lines(bottom - top + 1, QStringList(width, QString()));
  for (const QModelIndex& index : selection)
    lines[index.row() - top][index.column() - left] = model.data(index).toString();
  QString text;
  for (const QStringList& line : lines) text += line.join('\t') + '\n';
  return text;
}

QString RowsAsTabText(const QTableView& view) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return {};
  const QHeaderView& header = *view.horizontalHeader();
  // Walks the header by visual position but stores logical indexes, because the model is addressed
  // by the latter. With columns dragged into the order 2, 0, 1 and 0 hidden, this holds 2, 1.
  std::vector<int> columns;
  for (int visual = 0; visual < header.count(); ++visual)
    if (!header.isSectionHidden(header.logicalIndex(visual)))
      columns.push_back(header.logicalIndex(visual));
  // Captions and rows go through the same column list, which keeps each field under its caption.
  const auto line = [&columns](const std::function<QString(int)>& text) {
    QStringList fields;
    for (const int column : columns) fields << text(column);
    return fields.join('\t') + '\n';
  };
  QString text =
      line([model](int column) { return model->headerData(column, Qt::Horizontal).toString(); });
  for (int row = 0; row < model->rowCount(); ++row)
    text += line([model, row](int column) { return model->index(row, column).data().toString(); });
  return text;
}

namespace {

// Copies every row of its table on Ctrl+C before the table copies its current cell.
class TCopyAllRows : public QObject {
 public:
  // The view is the parent, so the filter is deleted with the view it refers to.
  explicit TCopyAllRows(QTableView& view) : QObject(&view), view_(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &view_ || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
      return false;
    QApplication::clipboard()->setText(RowsAsTabText(view_));
    // True ends the event here, so the view's own key handling never sees it.
    return true;
  }

 private:
  QTableView& view_;
};

}  // namespace

void CopyAllRowsOnCtrlC(QTableView& view) {
  view.installEventFilter(new TCopyAllRows(view));
}

TCopyableTableView::TCopyableTableView(QWidget* parent) : TFrozenTableView(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TCopyableTableView::CopySelection() const {
  // Without a model the clipboard keeps what it held.
  if (model() == nullptr) return;
  QApplication::clipboard()->setText(SelectionAsTabText(*model(), selectedIndexes()));
}

void TCopyableTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    // Returning here matters: the base class would copy the current cell over the selection.
    return;
  }
  TFrozenTableView::keyPressEvent(event);
}

}  // namespace brantor
