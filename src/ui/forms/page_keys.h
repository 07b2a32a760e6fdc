#pragma once

class QApplication;

namespace brantor {

// Ctrl+Tab and Ctrl+PageDown turn to the next page of the pages around the focus, Ctrl+Shift+Tab
// and Ctrl+PageUp to the page before, wherever the focus is in a window of pages: no grid, cell
// editor, open list or field takes these keys for itself.
void TurnPagesByKeys(QApplication& application);

}  // namespace brantor
