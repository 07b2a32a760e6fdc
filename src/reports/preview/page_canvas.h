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
  // Where a box of a page (mm from its top left) is on the canvas, in pixels.
  QRect BoxOnCanvas(int page, const MmRect& box) const;
  // Marks the boxes of a page, over what is drawn there, in place of those marked before.
  void Mark(int page, std::vector<MmRect> boxes);
  int MarkedPage() const { return markedPage_; }
  const std::vector<MmRect>& MarkedBoxes() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relayout();
  // Where the page is drawn on the canvas.
  QRect PageArea(int page) const;

  const PreparedReport& report_;
  double pixelsPerMm_ = 1;
  std::vector<int> tops_;
  int markedPage_ = -1;
  std::vector<MmRect> marked_;
};

}  // namespace brantor
