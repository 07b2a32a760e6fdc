#pragma once

#include <QFont>
#include <string_view>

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

}  // namespace brantor
