/*
 * Changes the field's Base colour and focus policy only; making it refuse typing is left to the
 * caller.
 */
#include "ui/read_only_look.h"

#include <QPalette>
#include <QWidget>

namespace brantor {

QColor ReadOnlyShade(const QPalette& palette) {
  return palette.color(QPalette::Window);
}

void LookReadOnly(QWidget& field) {
  QPalette colours = field.palette();
  colours.setColor(QPalette::Base, ReadOnlyShade(colours));
  field.setPalette(colours);
  field.setFocusPolicy(Qt::ClickFocus);
}

}  // namespace brantor
