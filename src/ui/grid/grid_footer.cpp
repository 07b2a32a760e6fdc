/*
 * Paints the strip of totals under a grid, asking the view for its source and header at each
 * paint, so it holds no copy of widths or sums that could go stale. A view without a source leaves
 * the strip blank.
 */
#include "ui/grid/grid_footer.h"

#include <QHeaderView>
#include <QPainter>
#include <exception>

#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"

namespace brantor {

TGridFooter::TGridFooter(TGridView& view) : QWidget(&view), view_(view) {}

QString TGridFooter::Text(int column) const {
  const TGridDataSource* source = view_.Source();
  if (source == nullptr || !source->Column(column).Summed) return {};
  try {
    return source->TotalText(column);
  } catch (const std::exception&) {
    // A total beyond the money range cannot be shown, but must not stop the painting.
    return "#####";
  }
}

void TGridFooter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const TGridDataSource* source = view_.Source();
  if (source == nullptr) return;
  const QHeaderView& header = *view_.horizontalHeader();
  // The header counts positions from the viewport's left edge, but the strip also runs under the
  // row headings, so their width is added.
  const int offset = view_.verticalHeader()->isVisible() ? view_.verticalHeader()->width() : 0;
  for (int column = 0; column < source->ColumnCount(); ++column) {
    if (header.isSectionHidden(column)) continue;
    // Four pixels keep the figure off the column's right edge: a section at 100, 80 wide, gives a
    // cell 76 wide.
    const QRect cell(offset + header.sectionViewportPosition(column), 0,
                     header.sectionSize(column) - 4, height());
    painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, Text(column));
  }
}

}  // namespace brantor
