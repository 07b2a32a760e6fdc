#pragma once

#include <map>
#include <utility>
#include <vector>

#include "reports/engine/prepared_report.h"
#include "reports/template/report_template.h"

namespace brantor {

// The columns of a cross-tab sized to its texts: each header column as wide as its widest text,
// the header columns together at most half the room (longer texts wrap), and the value columns
// all as wide as the widest of them; none narrower than the template's cell. Texts keep a margin
// from the cell's frame, and headings over values align with them.
class CrossTabLayout {
 public:
  CrossTabLayout(const ReportObject& crossTab, double roomMm);

  int FixedColumns() const { return fixedColumns_; }
  int ValueColumnsPerPage() const { return valueColumnsPerPage_; }
  double Width(int column) const;
  // The height of a row: the template's cell height, or more where a header text wraps.
  double RowHeight(int row) const;
  HorizontalAlign Align(int column) const;
  // Where the text of a cell goes inside it, given the cell.
  MmRect TextRect(int row, int column, const MmRect& cell) const;

 private:
  int fixedColumns_ = 0;
  std::vector<double> fixedWidths_;
  double valueWidth_ = 0;
  double lineHeight_ = 0;
  std::vector<double> rowHeights_;
  std::map<std::pair<int, int>, double> wrappedHeights_;  // of the captions in several lines
  int valueColumnsPerPage_ = 1;
};

}  // namespace brantor
