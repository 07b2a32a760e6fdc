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
  page = std::clamp(page, 0, static_cast<int>(tops_.size()) - 1);
  return tops_[page] + static_cast<int>(std::lround(yMm * pixelsPerMm_));
}

int PageCanvas::PageAt(int y) const {
  const auto after = std::upper_bound(tops_.begin(), tops_.end(), y);
  return std::max(0, static_cast<int>(after - tops_.begin()) - 1);
}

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
    const PreparedPage& page = report_.pages[i];
    const QRect area((width() - static_cast<int>(std::lround(page.width * pixelsPerMm_))) / 2,
                     tops_[i], static_cast<int>(std::lround(page.width * pixelsPerMm_)),
                     static_cast<int>(std::lround(page.height * pixelsPerMm_)));
    if (!area.intersects(event->rect())) continue;
    painter.fillRect(area.translated(3, 3), Qt::darkGray);
    painter.fillRect(area, Qt::white);
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    PaintPage(painter, report_, page, pixelsPerMm_);
    painter.restore();
  }
}

}  // namespace brantor
