#pragma once

#include <vector>

namespace brantor {

class ExcelColumn;

// The columns a table shows, in order; the table owns the columns. A copy is edited where a
// change must be undone on cancel.
class ExcelTableLayout {
 public:
  const std::vector<ExcelColumn*>& Columns() const { return columns_; }
  bool Contains(const ExcelColumn& column) const;

  void Add(ExcelColumn& column) { columns_.push_back(&column); }
  void Clear() { columns_.clear(); }
  void Remove(const ExcelColumn& column);
  // Nothing for the first column, or one not shown.
  void MoveUp(const ExcelColumn& column);
  // Nothing for the last column, or one not shown.
  void MoveDown(const ExcelColumn& column);

  // The shown columns whose data cells can be written before the totals row is known, and
  // those whose row formula reads it.
  std::vector<ExcelColumn*> FirstPass() const;
  std::vector<ExcelColumn*> SecondPass() const;

  bool operator==(const ExcelTableLayout&) const = default;

 private:
  std::vector<ExcelColumn*> columns_;
};

}  // namespace brantor
