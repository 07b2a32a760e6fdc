#include "ui/editors/field_width.h"

#include <QLineEdit>
#include <algorithm>

namespace brantor {

namespace {
// A line edit's size hint is the room for this many 'x' with its margins and frame.
constexpr int kHintCharacters = 17;
}  // namespace

int WidthForText(const QLineEdit& edit, const QString& text) {
  const QFontMetrics& metrics = edit.fontMetrics();
  const int frame = edit.sizeHint().width() - metrics.horizontalAdvance('x') * kHintCharacters;
  // As the edit measures its text: with the cursor after it and the glyphs' overhang either side.
  const int overhang =
      std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
  return metrics.horizontalAdvance(text) + 1 + overhang + std::max(frame, 0);
}

void WidenFor(QLineEdit& edit, const QString& text) {
  const int width = WidthForText(edit, text);
  if (width > edit.minimumWidth()) edit.setMinimumWidth(width);
}

void ShowWhole(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  WidenFor(edit, text);
  edit.setCursorPosition(0);
}

}  // namespace brantor
