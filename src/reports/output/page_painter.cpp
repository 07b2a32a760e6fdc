/*
 * Turns a prepared page into painter calls. Positions arrive in millimetres and are multiplied up
 * to layout units, the space in which text is set, while PaintPage scales the painter from layout
 * units to device pixels. A zoom or another device therefore changes only that one scale, not the
 * coordinates handed to the painter. PaintPage goes through the page's items and sends them to the
 * helper for their kind, and the helpers rely on its scale being in place.
 */
#include "reports/output/page_painter.h"

#include <QLinearGradient>

#include "reports/engine/text_layout.h"

namespace brantor {

namespace {

QColor Colour(std::uint32_t rgb) {
  return QColor::fromRgb(rgb);
}

QRectF Rect(const MmRect& rect) {
  return {rect.x * kLayoutUnitsPerMm, rect.y * kLayoutUnitsPerMm, rect.width * kLayoutUnitsPerMm,
          rect.height * kLayoutUnitsPerMm};
}

QPen Pen(std::uint32_t colour, double widthMm) {
  QPen pen(Colour(colour));
  pen.setWidthF(widthMm * kLayoutUnitsPerMm);
  return pen;
}

// The fill goes down first so that the frame's line stays whole on top of it. Without a fill or
// frame that part is left out. The painter's pen and brush stay changed afterwards.
void Frame(QPainter& painter, const QRectF& rect, const std::optional<std::uint32_t>& fill,
           const std::optional<std::uint32_t>& frame, double widthMm) {
  if (fill) painter.fillRect(rect, Colour(*fill));
  if (frame) {
    painter.setPen(Pen(*frame, widthMm));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
}

void PaintText(QPainter& painter, const PreparedReport& report, const PreparedText& text) {
  const QRectF rect = Rect(text.rect);
  Frame(painter, rect, text.fill, text.frame, text.frameWidth);
  painter.setFont(LayoutFont(text.font));
  // Set after Frame, which may have left the frame's pen in the painter.
  painter.setPen(Colour(text.colour));
  const QString display = QString::fromStdString(report.DisplayText(text));
  const int flags = TextFlags(text.align, text.wordWrap);
  if (text.rotation == 0) {
    painter.drawText(rect, flags, display);
    return;
  }
  // Turned text fills the box with its own width and height swapped, about the box's centre.
  painter.save();
  painter.translate(rect.center());
  // QPainter turns clockwise for positive angles, so the minus makes rotation count anticlockwise.
  painter.rotate(-text.rotation);
  // A box 20 wide and 100 high turned by 90 is laid out as 100 by 20, so lines wrap at 100. Angles
  // other than 90 and 270 keep the box's own size.
  const bool sideways = text.rotation == 90 || text.rotation == 270;
  const QSizeF size = sideways ? rect.size().transposed() : rect.size();
  painter.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                   flags, display);
  painter.restore();
}

}  // namespace

void PlayDrawing(QPainter& painter, const QPicture& drawing) {
  // Playing a drawing scales it by the device's resolution over its own; undone here, so that
  // its units are the painter's whatever the device.
  const QPaintDevice& device = *painter.device();
  // A drawing recorded at 96 dpi and played at 1200 would grow 12.5 times; the factor 96 / 1200 =
  // 0.08 cancels that. The scale stays on the painter, so callers save and restore around this
  // call.
  painter.scale(double(drawing.logicalDpiX()) / device.logicalDpiX(),
                double(drawing.logicalDpiY()) / device.logicalDpiY());
  painter.drawPicture(0, 0, drawing);
}

namespace {

void PaintPicture(QPainter& painter, const PreparedPicture& picture) {
  QRectF rect = Rect(picture.rect);
  // A recorded drawing takes precedence over the image.
  if (!picture.drawing.isNull()) {
    const QRectF bounds = picture.drawing.boundingRect();
    // Empty bounds would make the scale below divide by zero.
    if (bounds.isEmpty()) return;
    painter.save();
    // Read from the last call back: the drawing's corner moves to the origin, is scaled to the
    // box, then moves to the box's corner.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / bounds.width(), rect.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    PlayDrawing(painter, picture.drawing);
    painter.restore();
    return;
  }
  if (picture.keepAspectRatio) {
    // An image of 200 by 100 in a box of 50 by 50 becomes 50 by 25, kept at the box's top left
    // corner.
    const QSizeF fitted = QSizeF(picture.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    rect.setSize(fitted);
  }
  painter.drawImage(rect, picture.image);
}

void PaintGradient(QPainter& painter, const PreparedGradient& gradient) {
  const QRectF rect = Rect(gradient.rect);
  QLinearGradient fill(rect.topLeft(), gradient.vertical ? rect.bottomLeft() : rect.topRight());
  fill.setColorAt(0, Colour(gradient.begin));
  fill.setColorAt(1, Colour(gradient.end));
  painter.fillRect(rect, fill);
}

}  // namespace

void PaintPage(QPainter& painter, const PreparedReport& report, const PreparedPage& page,
               double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // At 4 pixels to the millimetre, 10 mm ends up as 40 pixels, whatever the number of layout
  // units.
  painter.scale(pixelsPerMm / kLayoutUnitsPerMm, pixelsPerMm / kLayoutUnitsPerMm);
  // Items are painted in list order, so a later one covers an earlier one where they overlap.
  for (const PreparedItem& item : page.items) {
    if (const auto* text = std::get_if<PreparedText>(&item)) {
      PaintText(painter, report, *text);
    } else if (const auto* line = std::get_if<PreparedLine>(&item)) {
      painter.setPen(Pen(line->colour, line->width));
      painter.drawLine(QPointF(line->x1, line->y1) * kLayoutUnitsPerMm,
                       QPointF(line->x2, line->y2) * kLayoutUnitsPerMm);
    } else if (const auto* box = std::get_if<PreparedBox>(&item)) {
      Frame(painter, Rect(box->rect), box->fill, box->frame, box->frameWidth);
    } else if (const auto* gradient = std::get_if<PreparedGradient>(&item)) {
      PaintGradient(painter, *gradient);
    } else if (const auto* picture = std::get_if<PreparedPicture>(&item)) {
      PaintPicture(painter, *picture);
    }
  }
  painter.restore();
}

}  // namespace brantor
