#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcf/custom_row.h"

namespace brantor {

// A DCF row that spreadsheet output finds by name, with the number format it is written in.
struct VDCFExcelRow {
  std::string Name;
  const VCustomRow* Row = nullptr;
  std::string NumberFormat;
};

// The named rows of a DCF for spreadsheet output. Does not own the rows.
class VDCFExcelData {
 public:
  // A percentage format is kept as it is; any other takes the currency's spreadsheet pattern.
  const VDCFExcelRow& Add(std::string name, const VCustomRow& row);
  // The first row of that name ignoring case, or nullptr.
  const VDCFExcelRow* FindByName(std::string_view name) const;
  int GetCount() const { return static_cast<int>(rows_.size()); }
  const VDCFExcelRow& GetItem(int index) const;
  void Clear() { rows_.clear(); }

 private:
  std::vector<std::unique_ptr<VDCFExcelRow>> rows_;
};

}  // namespace brantor
