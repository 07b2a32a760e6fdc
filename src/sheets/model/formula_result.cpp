#include "sheets/model/formula_result.h"

#include <algorithm>
#include <string_view>

#include "sheets/model/cell_reference.h"
#include "sheets/model/worksheet.h"

namespace brantor {

namespace {

// Deeper than any chain of totals the reports write; a longer one is taken for a cycle.
constexpr int kMaxDepth = 16;

std::optional<double> ResultAt(const Worksheet& sheet, const SheetCell& cell, int depth);

std::optional<double> ValueAt(const Worksheet& sheet, const CellReference& at, int depth) {
  const SheetCell* cell = sheet.CellAt(at.Column, at.Row);
  if (cell == nullptr) return 0.0;
  switch (cell->Kind) {
    case TCellKind::Number:
      return cell->Number;
    case TCellKind::Formula:
      return ResultAt(sheet, *cell, depth + 1);
    default:
      return 0.0;
  }
}

std::optional<double> SumOf(const Worksheet& sheet, std::string_view range, int depth) {
  const std::size_t colon = range.find(':');
  CellReference first, last;
  if (colon == std::string_view::npos || !ParseCellReference(range.substr(0, colon), first) ||
      !ParseCellReference(range.substr(colon + 1), last)) {
    return std::nullopt;
  }
  double sum = 0;
  const int lastRow = std::min(std::max(first.Row, last.Row), sheet.LastRow());
  for (int row = std::min(first.Row, last.Row); row <= lastRow; ++row) {
    const int lastCol = std::min(std::max(first.Column, last.Column), sheet.MaxColumns());
    for (int col = std::min(first.Column, last.Column); col <= lastCol; ++col) {
      const std::optional<double> value = ValueAt(sheet, {col, row}, depth);
      if (!value) return std::nullopt;
      sum += *value;
    }
  }
  return sum;
}

std::optional<double> ResultAt(const Worksheet& sheet, const SheetCell& cell, int depth) {
  if (cell.Kind != TCellKind::Formula || depth > kMaxDepth) return std::nullopt;
  if (cell.HasResult) return cell.Number;
  std::string_view formula = sheet.TextOf(cell);
  if (!formula.starts_with('=')) return std::nullopt;
  formula.remove_prefix(1);
  constexpr std::string_view kSum = "SUM(";
  if (formula.starts_with(kSum) && formula.ends_with(')')) {
    return SumOf(sheet, formula.substr(kSum.size(), formula.size() - kSum.size() - 1), depth);
  }
  CellReference at;
  if (ParseCellReference(formula, at)) return ValueAt(sheet, at, depth);
  return std::nullopt;
}

}  // namespace

std::optional<double> FormulaResult(const Worksheet& sheet, const SheetCell& cell) {
  return ResultAt(sheet, cell, 0);
}

}  // namespace brantor
