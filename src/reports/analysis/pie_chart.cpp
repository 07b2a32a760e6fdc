/*
 * Records a pie chart with its legend and callouts into a QPicture. DrawPieChart paints the
 * background and legend, measures the marks to find a radius that leaves room for them, then goes
 * through the slices twice: first for the pie, then for the marks, so that no slice covers a
 * callout. Both passes must derive the same angles from the same total. When the total is zero,
 * only the background and legend are drawn.
 */
#include "reports/analysis/pie_chart.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/runtime/number_format.h"

namespace brantor {

namespace {

const QColor kSliceColours[] = {QColor(0xD9, 0x4F, 0x3D), QColor(0x3D, 0x7E, 0xD9),
                                QColor(0x52, 0xB0, 0x5A), QColor(0xE8, 0xB3, 0x2E),
                                QColor(0x8E, 0x5C, 0xC2), QColor(0x3B, 0xB5, 0xB0),
                                QColor(0xE0, 0x7B, 0x39), QColor(0x9A, 0x9A, 0x9A)};

// Colours repeat after the last one: with eight in the table, index 8 takes the first again.
// Legend and pie both use the slice's index and so agree.
QColor SliceColour(std::size_t index) {
  return kSliceColours[index % std::size(kSliceColours)];
}

QString PercentText(double percent) {
  return QString::fromStdString(FormatFloat("0.00%", percent));
}

void DrawLegend(QPainter& painter, const std::vector<TPieSlice>& slices, const QRectF& area,
                double lineHeight) {
  // Centres the lines vertically: five lines of 16 in a height of 200 start 60 down. A legend
  // taller than the area starts at its top and runs over the bottom.
  double y = area.top() + std::max(0.0, (area.height() - lineHeight * slices.size()) / 2);
  for (std::size_t i = 0; i < slices.size(); ++i, y += lineHeight) {
    const QRectF swatch(area.left(), y + lineHeight * 0.2, lineHeight * 0.6, lineHeight * 0.6);
    painter.setPen(Qt::black);
    painter.setBrush(SliceColour(i));
    painter.drawRect(swatch);
    const QRectF text(swatch.right() + lineHeight * 0.3, y, area.right() - swatch.right(),
                      lineHeight);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(slices[i].Label));
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, PercentText(slices[i].Percent));
  }
}

// The mark of a slice outside the pie, in a round rectangle, joined to its middle by a callout.
void DrawMark(QPainter& painter, const TPieSlice& slice, const QPointF& centre, double radius,
              double middleDegrees, double lineHeight) {
  const double angle = middleDegrees * std::numbers::pi / 180;
  // Angles run anticlockwise from three o'clock while y grows downwards, hence the negated sine:
  // 90 degrees gives (0, -1), straight up.
  const QPointF direction(std::cos(angle), -std::sin(angle));
  const QPointF edge = centre + direction * radius;
  const QPointF end = centre + direction * (radius + lineHeight * 1.2);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(edge, end);
  const QString text = QString::fromStdString(slice.Label) + " " + PercentText(slice.Percent);
  const QFontMetricsF metrics(painter.font());
  const QSizeF box(metrics.horizontalAdvance(text) + lineHeight * 0.5, lineHeight);
  // The box grows away from the pie: rightwards from the callout's end on the right half,
  // leftwards on the left half.
  const QPointF topLeft(direction.x() >= 0 ? end.x() : end.x() - box.width(),
                        end.y() - box.height() / 2);
  const QRectF frame(topLeft, box);
  painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
  painter.drawRoundedRect(frame, lineHeight * 0.25, lineHeight * 0.25);
  painter.drawText(frame, Qt::AlignCenter, text);
}

}  // namespace

QPicture DrawPieChart(const std::vector<TPieSlice>& slices, QSize size) {
  QPicture picture;
  picture.setBoundingRect(QRect(QPoint(0, 0), size));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF whole(QPointF(0, 0), QSizeF(size));
  painter.fillRect(whole, Qt::white);
  // Text of about 8 points when the drawing is shown at 96 units to the inch.
  const double lineHeight = 16;
  QFont font("Arial");
  font.setPixelSize(11);
  painter.setFont(font);

  const QRectF legend(whole.width() * 0.72, 0, whole.width() * 0.27, whole.height());
  DrawLegend(painter, slices, legend, lineHeight);

  double total = 0;
  double widestMark = 0;
  const QFontMetricsF metrics(font);
  for (const TPieSlice& slice : slices) {
    total += std::max(0.0, slice.Percent);
    // Measures the same text that DrawMark writes. If the two drift apart, the space kept for the
    // marks no longer fits them.
    widestMark =
        std::max(widestMark, metrics.horizontalAdvance(QString::fromStdString(
                                 slice.Label + " " + FormatFloat("0.00%", slice.Percent))));
  }
  // Also keeps the divisions by total below from dividing by zero.
  if (total <= 0) return picture;

  const QPointF centre(whole.width() * 0.35, whole.height() / 2);
  // The smaller of the room to the left and above decides. At 400 by 200 with a widest mark of 60,
  // that is min(140 - 60 - 32, 100 - 32) = 48. The lower bound of one line height keeps the radius
  // positive in a small drawing, where marks may then run over the edge.
  const double radius = std::max(
      lineHeight, std::min(centre.x() - widestMark - lineHeight * 2, centre.y() - lineHeight * 2));
  const QRectF pie(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
  // Starts at twelve o'clock, and subtracting each span goes round clockwise.
  double start = 90;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    // Shares are scaled to their own total, so the circle closes even if they don't add up to 100:
    // 30 and 10 become 270 and 90 degrees. A negative share counts as zero.
    const double span = std::max(0.0, slices[i].Percent) / total * 360;
    QRadialGradient shade(centre, radius);
    shade.setColorAt(0, SliceColour(i).lighter(150));
    shade.setColorAt(1, SliceColour(i));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(shade);
    // A pie's edges would draw a seam across a slice that is the whole circle, and a line for
    // one that is nothing.
    if (span >= 360) {
      painter.drawEllipse(pie);
    } else if (span > 0) {
      // Qt takes sixteenths of a degree, with a negative span running clockwise; a first slice of
      // a quarter is drawn from 1440 over -1440.
      painter.drawPie(pie, int(std::lround(start * 16)), -int(std::lround(span * 16)));
    }
    start -= span;
  }
  start = 90;
  for (const TPieSlice& slice : slices) {
    const double span = std::max(0.0, slice.Percent) / total * 360;
    // The mark sits at the middle of its slice: a first slice of 90 degrees gets it at 45. A slice
    // of zero is marked too, on the line where it would lie.
    DrawMark(painter, slice, centre, radius, start - span / 2, lineHeight);
    start -= span;
  }
  return picture;
}

}  // namespace brantor
