#include "dialogs/dcf/grid/copyable_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>

namespace brantor {

QString SelectionAsTabText(const QAbstractItemModel& model, const QModelIndexList& selection) {
  if (selection.isEmpty()) return {};
  int top = selection.front().row(), bottom = top;
  int left = selection.front().column(), right = left;
  for (const QModelIndex& index : selection) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  const int width = right - left + 1;
  std::vector<QStringList> lines(bottom - top + 1, QStringList(width, QString()));
  for (const QModelIndex& index : selection)
    lines[index.row() - top][index.column() - left] = model.data(index).toString();
  QString text;
  for (const QStringList& line : lines) text += line.join('\t') + '\n';
  return text;
}

TCopyableTableView::TCopyableTableView(QWidget* parent) : QTableView(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TCopyableTableView::CopySelection() const {
  if (model() == nullptr) return;
  QApplication::clipboard()->setText(SelectionAsTabText(*model(), selectedIndexes()));
}

void TCopyableTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace brantor
