/*
 * Keeps the sheets in the order they were added and hands them out by reference. Distinct names
 * are worked out on request, leaving each sheet's own name unchanged.
 */
#include "sheets/model/workbook.h"

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "sheets/model/sheet_name.h"

namespace brantor {

Worksheet& Workbook::AddWorksheet(int maxColumns) {
  // Each sheet is allocated separately, so a growing list moves pointers, not sheets.
  sheets_.push_back(std::make_unique<Worksheet>(maxColumns));
  return *sheets_.back();
}

Worksheet& Workbook::Current() {
  Require(!sheets_.empty(), "The workbook has no sheet");
  return *sheets_.back();
}

const Worksheet& Workbook::Sheet(int index) const {
  CheckListIndex(index, SheetCount());
  return *sheets_[static_cast<std::size_t>(index)];
}

std::vector<std::string> Workbook::SheetNames() const {
  std::vector<std::string> names;
  for (const auto& sheet : sheets_) names.push_back(sheet->Name());
  return UniqueSheetNames(names);
}

}  // namespace brantor
