#include "dialogs/unit/areas/area_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <vector>

#include "ui/grid/grid_data_source.h"

namespace brantor {

QModelIndex TAreaGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return CellAfter(currentIndex(), 1);
  if (action == MovePrevious) return CellAfter(currentIndex(), -1);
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
    const QModelIndex next = CellAfter(currentIndex(), 1);
    if (next.isValid()) setCurrentIndex(next);
  }
  event->accept();
}

void TAreaGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  TGridView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache
                                     ? QAbstractItemDelegate::EditNextItem
                                     : hint);
}

QModelIndex TAreaGridView::CellAfter(const QModelIndex& current, int steps) const {
  const int lines = Source() != nullptr ? Source()->RecordCount() : 0;
  const QHeaderView& header = *horizontalHeader();
  std::vector<int> columns;
  for (int visual = 0; visual < header.count(); ++visual)
    if (!header.isSectionHidden(header.logicalIndex(visual)))
      columns.push_back(header.logicalIndex(visual));
  const int width = static_cast<int>(columns.size());
  if (lines == 0 || width == 0) return {};
  int position = 0;
  if (current.isValid() && current.row() < lines) {
    const int shown = header.visualIndex(current.column());
    int before = 0;
    for (int visual = 0; visual < shown; ++visual)
      if (!header.isSectionHidden(header.logicalIndex(visual))) ++before;
    position = current.row() * width + before + steps;
  }
  const int cells = lines * width;
  position = ((position % cells) + cells) % cells;
  return model()->index(position / width, columns[static_cast<std::size_t>(position % width)]);
}

}  // namespace brantor
