/*
 * Keeps one colour and shows it as the button's icon and text; the constructor, the settings value
 * and the click all go through SetColour, so the three stay in step.
 */
#include "dialogs/settings/system/colour_box.h"

#include <QColorDialog>
#include <QPixmap>

#include "reports/engine/template_loading.h"

namespace brantor {

TColourBox::TColourBox(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(48, 14));
  connect(this, &QPushButton::clicked, this, &TColourBox::Choose);
  SetColour(Qt::white);
}

int TColourBox::SettingColour() const {
  // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
  return colour_.red() | (colour_.green() << 8) | (colour_.blue() << 16);
}

void TColourBox::SetSettingColour(int colour) {
  SetColour(QColor::fromRgb(ColourFromSetting(colour)));
}

void TColourBox::SetColour(const QColor& colour) {
  colour_ = colour;
  QPixmap swatch(iconSize());
  swatch.fill(colour);
  setIcon(swatch);
  setText(colour.name().toUpper());
}

void TColourBox::Choose() {
  const QColor chosen = QColorDialog::getColor(colour_, this);
  // Cancelling returns an invalid colour, which leaves the present one.
  if (chosen.isValid()) SetColour(chosen);
}

}  // namespace brantor
