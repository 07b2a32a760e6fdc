#pragma once

class QApplication;
class QObject;

namespace brantor {

// Before any act of a window, however it is started (a click, Space or Enter on a push or tool
// button, a tab or a list chosen by mouse, wheel or key, a shortcut, a menu command), the
// window's typed text is read as ReadTypedText reads it; a refusal stops the act before anything
// of it happens, so a tab or a list keeps its choice. Leaving a window reads nothing: a Cancel or
// Close of a dialog's button row, and whatever is marked leaving.
void ReadTypedTextBeforeActs(QApplication& application);

// Whether a button or command leaves its window rather than acting in it.
bool LeavesWindow(const QObject& act);

// Marks a button or command that leaves its window without keeping anything, outside a dialog's
// button row.
void MarkLeaving(QObject& leave);

}  // namespace brantor
