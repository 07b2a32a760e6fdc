#pragma once

#include <string>
#include <string_view>

namespace brantor {

// How far the preview enlarges its pages: a factor, or fitted to the whole page or its width.
class PreviewZoom {
 public:
  enum class Mode { Factor, WholePage, PageWidth };

  Mode mode() const { return mode_; }
  double factor() const { return factor_; }

  // Zoom In adds a quarter without bound; Zoom Out takes one away only above a quarter.
  void ZoomIn();
  void ZoomOut();
  // The zoom box's text: "150%" is a factor of 1.5, "Whole Page" and "Page Width" (any case)
  // choose those modes. Text that reads as 0 and any other text change nothing.
  void ApplyText(std::string_view text);
  // The factor as the zoom box shows it, "125%".
  std::string FactorText() const;
  // The enlargement for a page of that size in a view of that size, both in the same unit.
  double Scale(double pageWidth, double pageHeight, double viewWidth, double viewHeight) const;

 private:
  Mode mode_ = Mode::Factor;
  double factor_ = 1;
};

}  // namespace brantor
