#pragma once

#include <string>
#include <string_view>

namespace brantor {

// A formula as a workbook file holds it (without "="), moved by columns and rows as a copy of
// it would read: each relative column or row of its cell, column and row references moves, the
// "$" ones stay; texts, names, functions and table references stay. A reference moved off the
// sheet becomes "#REF!".
std::string ShiftedFormula(std::string_view formula, int columns, int rows);

}  // namespace brantor
