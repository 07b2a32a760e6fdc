/*
 * Keeps report records in rows of values and walks them either in order or by the value of one
 * field. FirstWhere looks the value up in a hash index of the field and remembers the list of
 * matching rows; NextWhere steps along that list. Both walks move the same row_, so Field reads
 * the current record whichever way it was reached.
 */
#include "reports/engine/memory_dataset.h"

#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Values that CompareValues finds equal share a key: numbers, and texts that read as numbers,
// by their general form.
std::string IndexKey(const ReportValue& value) {
  // The text "2.50" and the number 2.5 both become FloatToStr(2.5) and so meet under one key; a
  // text that is no number is its own key, case included.
  double number = 0;
  if (const std::string* text = std::get_if<std::string>(&value)) {
    return TryTextToFloat(*text, number) ? FloatToStr(number) : *text;
  }
  return FloatToStr(ValueToNumber(value));
}

}  // namespace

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
  // Looked up before the Eof test, so an unknown name raises even when there is no current record.
  const std::size_t index = FieldIndex(name);
  return Eof() ? ReportValue() : rows_[row_][index];
}

void MemoryDataset::FirstWhere(std::string_view field, const ReportValue& value) {
  const Index& index = IndexOf(FieldIndex(field));
  const auto found = index.find(IndexKey(value));
  matches_ = found == index.end() ? nullptr : &found->second;
  match_ = 0;
  row_ = matches_ != nullptr ? matches_->front() : rows_.size();
}

void MemoryDataset::NextWhere(std::string_view, const ReportValue&) {
  // Ignores its arguments and goes on with the matches of the last FirstWhere, which must
  // therefore come first. Past the last match row_ becomes the row count, which is Eof.
  row_ = matches_ != nullptr && ++match_ < matches_->size() ? (*matches_)[match_] : rows_.size();
}

const MemoryDataset::Index& MemoryDataset::IndexOf(std::size_t field) {
  auto [entry, made] = indexes_.try_emplace(field);
  if (made) {
    // Rows are added in ascending order, so matches come out in table order.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      entry->second[IndexKey(rows_[row][field])].push_back(row);
    }
  }
  return entry->second;
}

std::size_t MemoryDataset::FieldIndex(std::string_view name) const {
  const auto found = std::find_if(fieldNames_.begin(), fieldNames_.end(),
                                  [&](const std::string& field) { return SameText(field, name); });
  if (found == fieldNames_.end()) RaiseError("Field not found: " + std::string(name));
  return static_cast<std::size_t>(found - fieldNames_.begin());
}

}  // namespace brantor
