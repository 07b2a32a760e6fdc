#pragma once

class QApplication;

namespace brantor {

// The look and feel every window of the program shares: Qt's Fusion style, the keys that turn a
// window's pages wherever its focus is, and what was typed read before any act of a window.
void UseApplicationStyle(QApplication& application);

}  // namespace brantor
