#pragma once

#include <string_view>

#include "sheets/model/sheet_cell.h"

namespace brantor {

class FormulaResults;
class Worksheet;

// How many characters of the default font a cell shows: its text, or its number as the first
// section of its number format lays it out; a formula's result taken from results, those of the
// sheet's formulas. An estimate, since the desktop's fonts are not known here.
double ShownCharacters(const Worksheet& sheet, const SheetCell& cell, FormulaResults& results);
// The column width that shows the cell whole; 0 for an empty cell.
double FittingWidth(const Worksheet& sheet, const SheetCell& cell, FormulaResults& results);

// The characters a number shows under a number format such as "#,##0" or "0.000%".
double NumberCharacters(double value, std::string_view numberFormat);

}  // namespace brantor
