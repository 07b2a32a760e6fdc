#pragma once

#include "ui/grid/grid_view.h"

namespace brantor {

// The grid of a unit's area lines, typed in like a sheet: Tab and Enter take the next cell, from
// a line's last cell to the next line's first and from the last line back to the first, and Enter
// never closes the dialog. The new-item row is left to the mouse and the arrow keys, so that
// passing through it adds no empty line.
class TAreaGridView : public TGridView {
  Q_OBJECT

 public:
  explicit TAreaGridView(QWidget* parent = nullptr);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  // The rows Tab and Enter walk: the lines, not the new-item row.
  int Lines() const;
};

}  // namespace brantor
