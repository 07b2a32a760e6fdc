#include "sheets/xlsx/formula_results.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "sheets/model/cell_reference.h"
#include "sheets/xlsx/cell_elements.h"

namespace brantor {

namespace {

struct CellRange {
  CellReference First;
  CellReference Last;
};

struct PlacedCell {
  CellReference At;
  pugi::xml_node Node;
};

// The ranges that array and data table formulas fill with their results, their corners in order.
// One that is only its formula's own cell is left out: that cell holds its formula.
std::vector<CellRange> FilledRanges(const std::vector<PlacedCell>& cells) {
  std::vector<CellRange> ranges;
  for (const PlacedCell& cell : cells) {
    const pugi::xml_node formula = cell.Node.child("f");
    const std::string_view type = formula.attribute("t").value();
    if (type != "array" && type != "dataTable") continue;
    const std::string_view ref = formula.attribute("ref").value();
    const std::size_t colon = ref.find(':');
    CellReference a, b;
    if (!ParseCellReference(ref.substr(0, colon), a)) continue;
    b = a;
    if (colon != std::string_view::npos && !ParseCellReference(ref.substr(colon + 1), b)) continue;
    if (a.Column == b.Column && a.Row == b.Row) continue;
    ranges.push_back({{std::min(a.Column, b.Column), std::min(a.Row, b.Row)},
                      {std::max(a.Column, b.Column), std::max(a.Row, b.Row)}});
  }
  return ranges;
}

// How many of the ranges in force cover each column: a Fenwick tree over the changes of count
// from one column to the next, so that adding a range and asking of a column each take the
// logarithm of the sheet's width, however many ranges there are.
class ColumnCover {
 public:
  void Add(const CellRange& range, int count) {
    Change(range.First.Column, count);
    Change(range.Last.Column + 1, -count);
  }
  bool Covers(int column) const {
    int count = 0;
    for (int i = column; i > 0; i -= i & -i) count += tree_[static_cast<std::size_t>(i)];
    return count > 0;
  }

 private:
  void Change(int column, int count) {
    for (int i = column; i <= kMaxSheetColumns; i += i & -i) {
      tree_[static_cast<std::size_t>(i)] += count;
    }
  }

  std::vector<int> tree_ = std::vector<int>(kMaxSheetColumns + 1, 0);
};

// Whether each cell, taken row by row, lies in a filled range: the ranges come into force at
// their first row and go after their last, so each cell and each range is met once.
std::vector<bool> InFilledRanges(const std::vector<PlacedCell>& cells,
                                 const std::vector<CellRange>& ranges) {
  std::vector<bool> filled(cells.size(), false);
  if (ranges.empty()) return filled;
  std::vector<std::size_t> order(cells.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return cells[i].At.Row; });
  std::vector<CellRange> byStart = ranges, byEnd = ranges;
  std::ranges::sort(byStart, {}, [](const CellRange& r) { return r.First.Row; });
  std::ranges::sort(byEnd, {}, [](const CellRange& r) { return r.Last.Row; });
  ColumnCover cover;
  auto start = byStart.begin();
  auto end = byEnd.begin();
  for (const std::size_t i : order) {
    const CellReference at = cells[i].At;
    for (; start != byStart.end() && start->First.Row <= at.Row; ++start) cover.Add(*start, 1);
    for (; end != byEnd.end() && end->Last.Row < at.Row; ++end) cover.Add(*end, -1);
    filled[i] = at.Column >= 1 && at.Column <= kMaxSheetColumns && cover.Covers(at.Column);
  }
  return filled;
}

}  // namespace

bool DropFormulaResults(pugi::xml_node sheetData) {
  std::vector<PlacedCell> cells;
  ForEachCellElement(sheetData, [&](CellReference at, pugi::xml_node c) {
    cells.push_back({at, c});
  });
  const std::vector<bool> filled = InFilledRanges(cells, FilledRanges(cells));
  bool dropped = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    pugi::xml_node c = cells[i].Node;
    if (!c.child("f") && !filled[i]) continue;
    if (std::string_view(c.attribute("t").value()) == "inlineStr") continue;
    // The type and the metadata of the value go with it.
    for (const char* attribute : {"t", "vm"}) dropped = c.remove_attribute(attribute) || dropped;
    while (c.remove_child("v")) dropped = true;
  }
  return dropped;
}

}  // namespace brantor
