#pragma once

#include <QWidget>
#include <vector>

#include "reports/engine/prepared_report.h"

namespace brantor {

// The prepared pages one below the other, drawn at the preview's zoom.
class PageCanvas : public QWidget {
  Q_OBJECT

 public:
  PageCanvas(const PreparedReport& report, QWidget* parent = nullptr);

  void SetPixelsPerMm(double pixelsPerMm);
  double PixelsPerMm() const { return pixelsPerMm_; }
  // Where a page's point (mm from its top) is on the canvas, in pixels.
  int PageTop(int page, double yMm = 0) const;
  // The page shown at that height of the canvas.
  int PageAt(int y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relayout();

  const PreparedReport& report_;
  double pixelsPerMm_ = 1;
  std::vector<int> tops_;
};

}  // namespace brantor
