#pragma once

class QApplication;
class QObject;

namespace brantor {

// Before a press or key lands on anything of a window but the field it is typed into (a button,
// tab, list or one of its rows, tick box, choice, slider, link, grid row, the window itself by
// Enter), and before a shortcut or a menu command, the window's typed text is read as
// ReadTypedText reads it; a refusal stops the press or key before anything of it happens, so
// that selections, ticks and choices stay as they were. Free, reading nothing: leaving (a Cancel
// or Close of a dialog's button row, whatever is marked leaving), opening a menu, what is marked
// reading nothing (Help, About), scrolling and resizing.
void ReadTypedTextBeforeActs(QApplication& application);

// Whether a button or command leaves its window rather than acting in it.
bool LeavesWindow(const QObject& act);

// Whether a command is marked as reading nothing.
bool ReadsNothing(const QObject& act);

// Marks a button or command that leaves its window without keeping anything, outside a dialog's
// button row.
void MarkLeaving(QObject& leave);

// Marks a command that uses no figure of its window, as Help: it acts whatever was typed.
void MarkReadingNothing(QObject& command);

}  // namespace brantor
