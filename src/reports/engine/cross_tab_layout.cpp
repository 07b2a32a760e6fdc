#include "reports/engine/cross_tab_layout.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "reports/engine/text_layout.h"

namespace brantor {

namespace {

constexpr double kPaddingMm = 1;
// Characters by which a value may be shorter than the longest and still be as wide, its signs
// and separators being narrower than digits.
constexpr std::size_t kLengthSlack = 2;

}  // namespace

CrossTabLayout::CrossTabLayout(const ReportObject& crossTab, double roomMm)
    : fixedColumns_(std::min(crossTab.fixedColumns, crossTab.cells.columnCount)),
      fixedWidths_(static_cast<std::size_t>(fixedColumns_), crossTab.cellWidth),
      valueWidth_(crossTab.cellWidth) {
  const QFontMetricsF metrics(LayoutFont(crossTab.font));
  lineHeight_ = metrics.height() / kLayoutUnitsPerMm;
  // Figures are set in digits of one width, so only those of about the greatest length can be
  // the widest: the others, most of a large fund's million cells, are not measured.
  std::size_t longestValue = 0;
  for (const auto& [place, text] : crossTab.cells.texts) {
    if (place.second >= fixedColumns_) longestValue = std::max(longestValue, text.size());
  }
  std::vector<std::pair<const std::pair<int, int>*, double>> captions;
  for (const auto& [place, text] : crossTab.cells.texts) {
    const int column = place.second;
    const bool value = column >= fixedColumns_;
    if (value && text.size() + kLengthSlack < longestValue) continue;
    const double width =
        metrics.horizontalAdvance(QString::fromStdString(text)) / kLayoutUnitsPerMm +
        2 * kPaddingMm;
    double& widest = value ? valueWidth_ : fixedWidths_[std::size_t(column)];
    widest = std::max(widest, width);
    if (!value && !text.empty()) captions.emplace_back(&place, width);
  }
  const double fixedRoom = roomMm / 2 / std::max(1, fixedColumns_);
  double fixedTotal = 0;
  for (double& width : fixedWidths_) {
    width = std::max(crossTab.cellWidth, std::min(width, fixedRoom));
    fixedTotal += width;
  }
  valueColumnsPerPage_ =
      std::max(1, static_cast<int>(std::floor((roomMm - fixedTotal) / valueWidth_)));
  // Only the captions wider than their column are laid out in lines.
  rowHeights_.assign(static_cast<std::size_t>(crossTab.cells.rowCount), crossTab.cellHeight);
  for (const auto& [place, width] : captions) {
    double height = lineHeight_;
    if (width > Width(place->second)) {
      height = TextHeightMm(crossTab.font, *crossTab.cells.Text(place->first, place->second),
                            Width(place->second) - 2 * kPaddingMm, true);
      wrappedHeights_[*place] = height;
    }
    double& rowHeight = rowHeights_[std::size_t(place->first)];
    rowHeight = std::max(rowHeight, height + kPaddingMm);
  }
}

double CrossTabLayout::Width(int column) const {
  return column < fixedColumns_ ? fixedWidths_[std::size_t(column)] : valueWidth_;
}

HorizontalAlign CrossTabLayout::Align(int column) const {
  return column < fixedColumns_ ? HorizontalAlign::Left : HorizontalAlign::Right;
}

double CrossTabLayout::RowHeight(int row) const {
  return rowHeights_[std::size_t(row)];
}

// Centred between the cell's top and bottom, with room at either side.
MmRect CrossTabLayout::TextRect(int row, int column, const MmRect& cell) const {
  const auto wrapped = wrappedHeights_.find({row, column});
  const double height = wrapped != wrappedHeights_.end() ? wrapped->second : lineHeight_;
  const double top = std::max(0.0, (cell.height - height) / 2);
  return {cell.x + kPaddingMm, cell.y + top, cell.width - 2 * kPaddingMm, cell.height - top};
}

}  // namespace brantor
