#pragma once

class QApplication;

namespace brantor {

// The look and feel every window of the program shares: Qt's Fusion style, and the keys that
// turn a window's pages wherever its focus is.
void UseApplicationStyle(QApplication& application);

}  // namespace brantor
