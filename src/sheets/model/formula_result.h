#pragma once

#include <optional>

#include "sheets/model/sheet_cell.h"

namespace brantor {

class Worksheet;

// What a formula cell shows, for the forms the reports write: "=SUM(C5:C12)" over a range of
// cells and "=E22", a cell. Text and empty cells count 0. Nothing for a cell that is not a
// formula, another form, or a formula that refers back to itself.
std::optional<double> FormulaResult(const Worksheet& sheet, const SheetCell& cell);

}  // namespace brantor
