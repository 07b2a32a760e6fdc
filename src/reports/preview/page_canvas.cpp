/*
 * Shows the prepared pages as one tall widget, meant to be scrolled by its owner. Relayout works
 * out the top of each page and the widget's size from the current scale; the methods that turn
 * positions into pixels, and painting, read those tops. A change of scale must therefore go
 * through SetPixelsPerMm, which lays out again before repainting.
 */
#include "reports/preview/page_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "reports/output/page_painter.h"

namespace brantor {

namespace {

constexpr int kGap = 10;  // pixels around and between pages

}  // namespace

// The report is held by reference, so it must outlive the canvas.
PageCanvas::PageCanvas(const PreparedReport& report, QWidget* parent)
    : QWidget(parent), report_(report) {
  setObjectName("PageCanvas");
  Relayout();
}

void PageCanvas::SetPixelsPerMm(double pixelsPerMm) {
  pixelsPerMm_ = pixelsPerMm;
  Relayout();
  update();
}

int PageCanvas::PageTop(int page, double yMm) const {
  if (tops_.empty()) return 0;
  // Page numbers out of range go to the nearest page.
  page = std::clamp(page, 0, static_cast<int>(tops_.size()) - 1);
  return tops_[page] + static_cast<int>(std::lround(yMm * pixelsPerMm_));
}

int PageCanvas::PageAt(int y) const {
  // Finds the first top below y and steps back one. With tops 10 and 317, 316 is page 0 and 317 is
  // page 1; a y above the first page also gives 0.
  const auto after = std::upper_bound(tops_.begin(), tops_.end(), y);
  return std::max(0, static_cast<int>(after - tops_.begin()) - 1);
}

QRect PageCanvas::PageArea(int page) const {
  const PreparedPage& shown = report_.pages[page];
  const int width = static_cast<int>(std::lround(shown.width * pixelsPerMm_));
  return {(this->width() - width) / 2, tops_[page], width,
          static_cast<int>(std::lround(shown.height * pixelsPerMm_))};
}

QRect PageCanvas::BoxOnCanvas(int page, const MmRect& box) const {
  const QRectF rect(box.x * pixelsPerMm_, box.y * pixelsPerMm_, box.width * pixelsPerMm_,
                    box.height * pixelsPerMm_);
  // Rounds outward to whole pixels, so the box is covered completely.
  return rect.toAlignedRect().translated(PageArea(page).topLeft());
}

void PageCanvas::Mark(int page, std::vector<MmRect> boxes) {
  markedPage_ = page;
  marked_ = std::move(boxes);
  update();
}

// At 1 pixel to the millimetre, two pages of 210 by 297 get the tops 10 and 317 and a canvas of
// 230 by 624.
void PageCanvas::Relayout() {
  tops_.clear();
  int y = kGap;
  double width = 0;
  for (const PreparedPage& page : report_.pages) {
    tops_.push_back(y);
    y += static_cast<int>(std::lround(page.height * pixelsPerMm_)) + kGap;
    width = std::max(width, page.width);
  }
  setFixedSize(static_cast<int>(std::lround(width * pixelsPerMm_)) + 2 * kGap, y);
}

void PageCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().dark());
  for (std::size_t i = 0; i < report_.pages.size(); ++i) {
    const QRect area = PageArea(static_cast<int>(i));
    // Pages outside the exposed area are skipped, which keeps scrolling through a long report
    // quick.
    if (!area.intersects(event->rect())) continue;
    painter.fillRect(area.translated(3, 3), Qt::darkGray);
    painter.fillRect(area, Qt::white);
    painter.save();
    painter.translate(area.topLeft());
    // Keeps items that reach past the paper from painting over the gap or the next page.
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    PaintPage(painter, report_, report_.pages[i], pixelsPerMm_);
    painter.restore();
  }
  // A marker's stroke over the text, which shows through it.
  if (markedPage_ < 0 || markedPage_ >= static_cast<int>(report_.pages.size())) return;
  for (const MmRect& box : marked_) {
    const QRect rect = BoxOnCanvas(markedPage_, box);
    painter.fillRect(rect, QColor(255, 200, 0, 110));
    painter.setPen(QColor(230, 120, 0));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, so it is shrunk
    // by one.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

}  // namespace brantor
