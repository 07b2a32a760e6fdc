/*
 * Measures text and finds where its characters stand, working in layout units and giving results
 * in millimetres. The height measurement and the character boxes take their font from the same
 * function, so both rest on the same metrics. Widths are multiplied by kLayoutUnitsPerMm on the
 * way in, and results are divided by it on the way out.
 */
#include "reports/engine/text_layout.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace brantor {

// The pixel size is a whole number, so 8.25 points become 83 units; it is kept at 1 or more
// because Qt refuses a pixel size of zero.
QFont LayoutFont(const ReportFont& font) {
  QFont result(QString::fromStdString(font.family));
  // A point is 1/72 inch, so 10 layout units.
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 10))));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}

int TextFlags(HorizontalAlign align, bool wordWrap) {
  int flags = Qt::AlignTop;
  switch (align) {
    case HorizontalAlign::Left:
      flags |= Qt::AlignLeft;
      break;
    case HorizontalAlign::Centre:
      flags |= Qt::AlignHCenter;
      break;
    case HorizontalAlign::Right:
      flags |= Qt::AlignRight;
      break;
  }
  return wordWrap ? flags | Qt::TextWordWrap : flags;
}

double TextHeightMm(const ReportFont& font, std::string_view text, double widthMm, bool wordWrap) {
  const QFontMetricsF metrics(LayoutFont(font));
  // The box is far taller than a text needs, so only its width limits the layout.
  const QRectF box(0, 0, widthMm * kLayoutUnitsPerMm, 1e7);
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return metrics.boundingRect(box, TextFlags(HorizontalAlign::Left, wordWrap), qtext).height() /
         kLayoutUnitsPerMm;
}

// Lines are laid as the painter lays a text drawn in a box: as wide as the box, the font's leading
// between them, each aligned as the memo is.
std::vector<MmRect> TextRangeBoxes(const PreparedText& text, const QString& shown, int start,
                                   int length) {
  if (text.rotation != 0) return {text.rect};
  const QFont font = LayoutFont(text.font);
  QTextLayout layout(shown, font);
  // The mask leaves out the vertical flag; wrapping is set on the option instead.
  QTextOption option(Qt::Alignment(TextFlags(text.align, false) & Qt::AlignHorizontal_Mask));
  option.setWrapMode(text.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const double leading = QFontMetricsF(font).leading();
  double y = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(text.rect.width * kLayoutUnitsPerMm);
    y += leading;
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  std::vector<MmRect> boxes;
  const int end = start + length;
  for (int index = 0; index < layout.lineCount(); ++index) {
    const QTextLine line = layout.lineAt(index);
    // Cuts the range to this line: characters 8 to 13 on a line holding 10 to 20 give 10 to 13. A
    // line outside the range, or a length of zero, gives no box.
    const int first = std::max(start, line.textStart());
    const int last = std::min(end, line.textStart() + line.textLength());
    if (first >= last) continue;
    const double left = line.cursorToX(first);
    const double right = line.cursorToX(last);
    // In right-to-left text the last position can lie left of the first, hence the minimum and the
    // absolute width.
    boxes.push_back({text.rect.x + std::min(left, right) / kLayoutUnitsPerMm,
                     text.rect.y + line.y() / kLayoutUnitsPerMm,
                     std::abs(right - left) / kLayoutUnitsPerMm,
                     line.height() / kLayoutUnitsPerMm});
  }
  return boxes;
}

}  // namespace brantor
