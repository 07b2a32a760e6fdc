#pragma once

#include <string>

namespace brantor {

class ExcelTable;

// A formula a table column writes into its data cells or its totals cell.
class ExcelFormula {
 public:
  virtual ~ExcelFormula() = default;
  // The formula for the cell (sheetColumn, row) of the table being rendered; empty when it
  // cannot be built (a column it needs is not shown, or the totals row is not known yet).
  virtual std::string Evaluate(const ExcelTable& table, int sheetColumn, int row) const = 0;
  // True when the formula reads the totals row, so it can only be written once that is known.
  virtual bool RefersToTotals() const = 0;
};

// The sum of the column's data rows.
class ExcelSum : public ExcelFormula {
 public:
  // Empty for a table without data rows: a sum over none would read its own cell.
  std::string Evaluate(const ExcelTable& table, int sheetColumn, int row) const override;
  bool RefersToTotals() const override { return false; }
};

// Operand1 Operator Operand2, where each operand is a column key, prefixed "total:" for that
// column's totals cell. A division by zero shows an empty cell.
class ExcelExpression : public ExcelFormula {
 public:
  ExcelExpression(std::string operand1, std::string operand2, std::string op)
      : operand1_(std::move(operand1)), operand2_(std::move(operand2)), operator_(std::move(op)) {}

  std::string Evaluate(const ExcelTable& table, int sheetColumn, int row) const override;
  bool RefersToTotals() const override;

 private:
  std::string operand1_;
  std::string operand2_;
  std::string operator_;
};

}  // namespace brantor
