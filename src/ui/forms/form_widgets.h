#pragma once

#include <utility>

class QLineEdit;
class QProgressBar;
class QSpinBox;
class QToolButton;
class QWidget;

namespace brantor {

// A text the form derives and shows (a term, a description), named name: shaded as read-only and
// passed over by Tab.
QLineEdit* NewReadOnly(const char* name);
// A spin box named name taking minimum to maximum.
QSpinBox* NewSpin(const char* name, int minimum, int maximum);
// A field followed by its unit ("months", "years").
QWidget* WithUnit(QWidget* field, const char* unit);
// A "..." button named name, opening the editor of the field beside it.
QToolButton* NewEllipsis(const char* name);
// A bar without text, named name, hidden until its work shows it and keeping its space meanwhile:
// an idle bar is not taken for an empty field, and nothing moves when it shows.
QProgressBar* NewWorkBar(const char* name);
// Two forms side by side on page, sharing its width.
std::pair<QWidget*, QWidget*> NewTwoColumns(QWidget* page);

}  // namespace brantor
