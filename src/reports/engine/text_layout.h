#pragma once

#include <QFont>
#include <QString>
#include <string_view>
#include <vector>

#include "reports/engine/prepared_report.h"
#include "reports/template/report_template.h"

namespace brantor {

// Texts are laid out in units of 1/720 inch, whatever they are drawn on, so that a memo wraps
// on screen, on paper and in a PDF exactly where the preparer measured it.
inline constexpr double kLayoutUnitsPerMm = 720 / 25.4;

QFont LayoutFont(const ReportFont& font);
// Qt's alignment and wrapping flags for a memo.
int TextFlags(HorizontalAlign align, bool wordWrap);
// The height in millimetres that the text takes in a box widthMm wide.
double TextHeightMm(const ReportFont& font, std::string_view text, double widthMm, bool wordWrap);
// Where the characters [start, start + length) of the shown text stand on the page when the
// text is drawn in its box: one box for each line they run over, the whole box for turned text.
std::vector<MmRect> TextRangeBoxes(const PreparedText& text, const QString& shown, int start,
                                   int length);

}  // namespace brantor
