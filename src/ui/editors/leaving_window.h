#pragma once

class QWidget;

namespace brantor {

// Whether the user is leaving widget's window, so that what was typed in it is abandoned rather
// than read: the window was shown and is hidden now (Cancel, Escape or its close button left
// it), or the focus has just gone to the button that cancels it, being clicked.
bool LeavingWindow(const QWidget& widget);

}  // namespace brantor
