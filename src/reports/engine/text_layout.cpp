#include "reports/engine/text_layout.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace brantor {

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
  const QRectF box(0, 0, widthMm * kLayoutUnitsPerMm, 1e7);
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return metrics.boundingRect(box, TextFlags(HorizontalAlign::Left, wordWrap), qtext).height() /
         kLayoutUnitsPerMm;
}

}  // namespace brantor
