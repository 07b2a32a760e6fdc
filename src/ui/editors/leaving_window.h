#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace brantor {

// Whether the user is leaving widget's window, so that what was typed in it is abandoned rather
// than read: the window was shown and has hidden itself, as a dialog does when Cancel, Escape or
// its close button rejects it.
bool LeavingWindow(const QWidget& widget);

// Whether widget is a button that acts, a push or tool button, checkable or not; a tick box or a
// choice of buttons is a field.
bool IsActingButton(const QWidget& widget);

// Whether the focus has left widget for a button of its window that acts, or for its menu bar:
// typed text is then kept as it is, neither read nor refused yet, since a press on the button
// reads it anyway and a menu is only being read.
bool FocusAwayFromFields(const QWidget& widget);

// Whether a field lost the focus for reason to another window, another program's or a box, or to
// a menu or list popping up: typed text is then kept as it is until the user, back in the window,
// leaves the field or confirms.
bool FocusGoneToAnotherWindow(Qt::FocusReason reason);

}  // namespace brantor
