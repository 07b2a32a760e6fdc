#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "sheets/model/sheet_cell.h"

namespace brantor {

class Worksheet;

// What a formula shows: a number, a text (the "" of an IF that shows nothing) or TRUE/FALSE.
using FormulaValue = std::variant<double, std::string, bool>;

// The results of the formulas of one sheet, each worked out once, whatever order the cells refer
// to one another in. The forms known are the ones the program writes, in any combination:
// numbers, "texts", TRUE and FALSE, cells ("E22", "$E$22"), + - * / and signs, the comparisons
// = <> < <= > >=, parentheses, SUM over cells, ranges and values, and IF. Nothing for a cell
// that is not a formula, a form not known, a formula that refers back to itself, or one whose
// result is an error. A formula read from a file with its result keeps that result.
class FormulaResults {
 public:
  // The sheet outlives the results and does not change while they are asked for.
  explicit FormulaResults(const Worksheet& sheet) : sheet_(sheet) {}

  // cell is one of the sheet's.
  std::optional<FormulaValue> Of(const SheetCell& cell);

 private:
  struct Entry {
    bool done = false;  // false while it is being worked out: a reference back is a cycle
    std::optional<FormulaValue> value;
  };

  const Worksheet& sheet_;
  std::unordered_map<const SheetCell*, Entry> entries_;
  int depth_ = 0;
};

// One formula's result, for a caller that asks for few.
std::optional<FormulaValue> FormulaResult(const Worksheet& sheet, const SheetCell& cell);

}  // namespace brantor
