#include "dialogs/unit/areas/area_grid_view.h"

#include <QKeyEvent>

#include "ui/grid/grid_data_source.h"

namespace brantor {

QModelIndex TAreaGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return NextInputCell(currentIndex(), 1, Lines());
  if (action == MovePrevious) return NextInputCell(currentIndex(), -1, Lines());
  return TGridView::moveCursor(action, modifiers);
}

void TAreaGridView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    TGridView::keyPressEvent(event);
    return;
  }
  // An open editor's Enter closes it with the hint taken up below; this is its echo.
  if (state() != EditingState) {
    const QModelIndex next = NextInputCell(currentIndex(), 1, Lines());
    if (next.isValid()) setCurrentIndex(next);
  }
  event->accept();
}

void TAreaGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  TGridView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache
                                     ? QAbstractItemDelegate::EditNextItem
                                     : hint);
}

int TAreaGridView::Lines() const {
  return Source() != nullptr ? Source()->RecordCount() : 0;
}

}  // namespace brantor
