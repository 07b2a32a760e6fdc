#pragma once

#include <QItemSelectionModel>

class QAbstractItemView;
class QEvent;

namespace brantor {

// What a key that moves the current cell does to the selection of a view that selects ranges:
// the cell reached is selected alone, with Ctrl too as without it; Shift selects the range from
// where it started to the cell reached. In a view that selects one item, a click or key with Ctrl
// keeps the current item selected. Other events keep command, the view's own answer.
QItemSelectionModel::SelectionFlags KeyMoveSelection(const QAbstractItemView& view,
                                                     const QEvent* event,
                                                     QItemSelectionModel::SelectionFlags command);

}  // namespace brantor
