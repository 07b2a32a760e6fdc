#include "reports/engine/memory_dataset.h"

#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"

namespace brantor {

MemoryDataset::MemoryDataset(std::vector<std::string> fieldNames)
    : fieldNames_(std::move(fieldNames)) {}

void MemoryDataset::Clear() {
  rows_.clear();
  row_ = 0;
}

void MemoryDataset::Append() {
  rows_.emplace_back(fieldNames_.size());
}

void MemoryDataset::Set(std::string_view fieldName, ReportValue value) {
  Require(!rows_.empty(), "No row to set a field of");
  rows_.back()[FieldIndex(fieldName)] = std::move(value);
}

void MemoryDataset::Next() {
  if (row_ < rows_.size()) ++row_;
}

ReportValue MemoryDataset::Field(std::string_view name) const {
  const std::size_t index = FieldIndex(name);
  return Eof() ? ReportValue() : rows_[row_][index];
}

std::size_t MemoryDataset::FieldIndex(std::string_view name) const {
  const auto found = std::find_if(fieldNames_.begin(), fieldNames_.end(),
                                  [&](const std::string& field) { return SameText(field, name); });
  if (found == fieldNames_.end()) RaiseError("Field not found: " + std::string(name));
  return static_cast<std::size_t>(found - fieldNames_.begin());
}

}  // namespace brantor
