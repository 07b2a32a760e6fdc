#pragma once

class QWidget;

namespace brantor {

// Sizes a DCF window to the main window it serves: its client width and 5/6 of its height. Left
// as it is when there is no main window.
void SizeToMainWindow(QWidget& window, QWidget* parent);

}  // namespace brantor
