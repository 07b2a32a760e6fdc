/*
 * Makes next and previous cursor moves step through the area lines with NextInputCell, passing 1
 * or -1 as the direction, and leaves every other move to TGridView.
 */
#include "dialogs/unit/areas/area_grid_view.h"

#include "ui/grid/grid_data_source.h"

namespace brantor {

TAreaGridView::TAreaGridView(QWidget* parent) : TGridView(parent) {
  SetEnterMovesOn(true);
}

QModelIndex TAreaGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return NextInputCell(currentIndex(), 1, Lines());
  if (action == MovePrevious) return NextInputCell(currentIndex(), -1, Lines());
  return TGridView::moveCursor(action, modifiers);
}

// Without a source there are no lines to walk.
int TAreaGridView::Lines() const {
  return Source() != nullptr ? Source()->RecordCount() : 0;
}

}  // namespace brantor
