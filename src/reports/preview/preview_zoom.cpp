/*
 * Holds the preview's zoom as a mode and a factor. Steps and typed percentages set the factor and
 * switch to it, while the two fitted modes leave the factor alone and are worked out in Scale from
 * the sizes given.
 */
#include "reports/preview/preview_zoom.h"

#include <algorithm>
#include <cctype>

#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Reads a typed percentage tolerantly: only digits, a leading minus and the decimal point
// count; text without digits reads as 0.
double TolerantNumber(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // Other characters are dropped, so "1a50 %" reads as 150. A minus counts only before anything
    // else was kept.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || (c == '-' && kept.empty())) {
      kept += c;
    }
  }
  double value = 0;
  return TryTextToFloat(kept, value) ? value : 0;
}

}  // namespace

// Coming from a fitted mode, the step starts at the last factor, not at the fitted scale.
void PreviewZoom::ZoomIn() {
  factor_ += 0.25;
  mode_ = Mode::Factor;
}

void PreviewZoom::ZoomOut() {
  if (factor_ <= 0.25) return;
  factor_ -= 0.25;
  mode_ = Mode::Factor;
}

void PreviewZoom::ApplyText(std::string_view text) {
  if (text.find('%') != std::string_view::npos) {
    const double value = TolerantNumber(text) / 100;
    if (value != 0) {
      factor_ = value;
      mode_ = Mode::Factor;
    }
  } else if (SameText(TrimText(text), "whole page")) {
    mode_ = Mode::WholePage;
  } else if (SameText(TrimText(text), "page width")) {
    mode_ = Mode::PageWidth;
  }
}

std::string PreviewZoom::FactorText() const {
  return FormatFloat("0", factor_ * 100) + "%";
}

double PreviewZoom::Scale(double pageWidth, double pageHeight, double viewWidth,
                          double viewHeight) const {
  // A page of 800 by 1000 in a view of 600 by 500 gets 0.5 as whole page, the smaller ratio, and
  // 0.75 as page width.
  switch (mode_) {
    case Mode::WholePage:
      return std::min(viewWidth / pageWidth, viewHeight / pageHeight);
    case Mode::PageWidth:
      return viewWidth / pageWidth;
    default:
      return factor_;
  }
}

}  // namespace brantor
