#include "ui/editors/field_width.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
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

void WidenForEntries(QComboBox& combo) {
  // What the box keeps around the text it shows: its frame and arrow, at any width.
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.subControls = QStyle::SC_All;
  constexpr int kProbeWidth = 200;
  option.rect = QRect(0, 0, kProbeWidth, combo.sizeHint().height());
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &combo);
  int widest = 0;
  for (int entry = 0; entry < combo.count(); ++entry)
    widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(entry)));
  // The label is drawn a pixel inside the field on either side.
  const int width = widest + 2 + kProbeWidth - field.width();
  if (width > combo.minimumWidth()) combo.setMinimumWidth(width);
}

}  // namespace brantor
