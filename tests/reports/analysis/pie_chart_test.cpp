#include "reports/analysis/pie_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "reports/output/page_painter.h"

namespace brantor {
namespace {

QImage Drawn(const std::vector<TPieSlice>& slices, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PlayDrawing(painter, DrawPieChart(slices, size));
  return image;
}

// A slice that is the whole pie shows no seam at twelve o'clock: the pixels along it, inside the
// pie, are of the slice's colour like those a little to their right. Two slices keep theirs.
TEST(PieChartTest, AWholePieHasNoSeam) {
  const QSize size(680, 370);
  // The pie's centre is at 35 % of the width and half the height; its radius is over 50.
  const int centreX = size.width() * 35 / 100;
  const int centreY = size.height() / 2;
  const auto largestStep = [&](const QImage& image) {
    int step = 0;
    for (int y = centreY - 50; y < centreY - 5; ++y) {
      for (const int x : {centreX - 1, centreX}) {
        step = std::max(
            step, std::abs(image.pixelColor(x, y).green() - image.pixelColor(x + 6, y).green()));
      }
    }
    return step;
  };
  EXPECT_LT(largestStep(Drawn({{"Over 10 years", 100}}, size)), 30);
  EXPECT_LT(largestStep(Drawn({{"Over 10 years", 100}, {"0 to 5 years", 0}}, size)), 30);
  EXPECT_GT(largestStep(Drawn({{"Over 10 years", 50}, {"0 to 5 years", 50}}, size)), 30);
}

}  // namespace
}  // namespace brantor
