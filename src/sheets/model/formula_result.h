#pragma once

#include <optional>

#include "sheets/model/sheet_cell.h"

namespace brantor {

class Worksheet;

// What a formula cell shows, for the forms the reports write: "=SUM(C5:C12)" over a range of
// cells, "=E22", a cell, and "=IF(D5<>0, A5/D5,"")", a quotient (nothing for a zero divisor,
// whose cell shows no number). Text and empty cells count 0. Nothing for a cell that is not a
// formula, another form, or a formula that refers back to itself.
std::optional<double> FormulaResult(const Worksheet& sheet, const SheetCell& cell);

}  // namespace brantor
