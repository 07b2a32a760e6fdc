#include "ui/grid/key_move_selection.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace brantor {

namespace {

bool MovesCurrentCell(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

QItemSelectionModel::SelectionFlags Behaviour(const QAbstractItemView& view) {
  switch (view.selectionBehavior()) {
    case QAbstractItemView::SelectRows:
      return QItemSelectionModel::Rows;
    case QAbstractItemView::SelectColumns:
      return QItemSelectionModel::Columns;
    default:
      return QItemSelectionModel::NoUpdate;
  }
}

}  // namespace

// The item views leave the selection as it was on a move with Ctrl, so the cell moved to shows
// only a focus frame while the one left still looks current.
QItemSelectionModel::SelectionFlags KeyMoveSelection(const QAbstractItemView& view,
                                                     const QEvent* event,
                                                     QItemSelectionModel::SelectionFlags command) {
  const QAbstractItemView::SelectionMode mode = view.selectionMode();
  // Ctrl on the one item highlighted would leave the current item without its highlight.
  if (mode == QAbstractItemView::SingleSelection && (command & QItemSelectionModel::Deselect))
    return QItemSelectionModel::ClearAndSelect | Behaviour(view);
  if (event == nullptr || event->type() != QEvent::KeyPress ||
      (mode != QAbstractItemView::ExtendedSelection &&
       mode != QAbstractItemView::ContiguousSelection))
    return command;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!MovesCurrentCell(key.key())) return command;
  return (key.modifiers() & Qt::ShiftModifier ? QItemSelectionModel::SelectCurrent
                                              : QItemSelectionModel::ClearAndSelect) |
         Behaviour(view);
}

}  // namespace brantor
