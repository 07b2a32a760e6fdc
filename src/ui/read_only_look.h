#pragma once

class QColor;
class QPalette;
class QWidget;

namespace brantor {

// The background of a field or cell that shows a value the user cannot type into: the window's
// own colour, set apart from the white of those that take typing.
QColor ReadOnlyShade(const QPalette& palette);

// Gives a field that cannot be typed into the read-only shade and takes it out of the Tab order;
// a click still reaches it, so that its text can be copied.
void LookReadOnly(QWidget& field);

}  // namespace brantor
