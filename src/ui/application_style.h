#pragma once

class QApplication;

namespace brantor {

// The look every window of the program shares: Qt's Fusion style.
void UseApplicationStyle(QApplication& application);

}  // namespace brantor
