/*
 * Paints a line of text turned to read upwards, and reports its size with width and height
 * exchanged to suit.
 */
#include "dialogs/sensitivity/vertical_label.h"

#include <QPainter>

namespace brantor {

TVerticalLabel::TVerticalLabel(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void TVerticalLabel::setText(const QString& text) {
  text_ = text;
  updateGeometry();
  update();
}

QSize TVerticalLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.height() + 4, metrics.horizontalAdvance(text_) + 8};
}

QSize TVerticalLabel::minimumSizeHint() const {
  return {fontMetrics().height() + 4, 0};
}

void TVerticalLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Moving the origin to the bottom left before the quarter turn keeps the text inside the widget;
  // one 20 wide and 100 high draws into a 100 by 20 rectangle.
  painter.translate(0, height());
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}

}  // namespace brantor
