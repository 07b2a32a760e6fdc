#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reports/engine/report_dataset.h"

namespace brantor {

// A table held in memory: fields named once, then rows appended and filled by field name.
class MemoryDataset : public ReportDataset {
 public:
  explicit MemoryDataset(std::vector<std::string> fieldNames);

  // Empties the table.
  void Clear();
  // Adds an empty row and makes it the one Set fills.
  void Append();
  // Sets a field of the last appended row; an unknown name raises EVError.
  void Set(std::string_view fieldName, ReportValue value);
  std::size_t RowCount() const { return rows_.size(); }

  void First() override { row_ = 0; }
  void Next() override;
  bool Eof() const override { return row_ >= rows_.size(); }
  ReportValue Field(std::string_view name) const override;
  // Through an index of the field's values, made on first use, so that details are found
  // without walking every record for every master.
  void FirstWhere(std::string_view field, const ReportValue& value) override;
  void NextWhere(std::string_view field, const ReportValue& value) override;

 private:
  using Index = std::unordered_map<std::string, std::vector<std::size_t>>;

  std::size_t FieldIndex(std::string_view name) const;
  const Index& IndexOf(std::size_t field);

  std::vector<std::string> fieldNames_;
  std::vector<std::vector<ReportValue>> rows_;
  std::size_t row_ = 0;
  std::unordered_map<std::size_t, Index> indexes_;  // by field; dropped when rows change
  const std::vector<std::size_t>* matches_ = nullptr;
  std::size_t match_ = 0;
};

}  // namespace brantor
