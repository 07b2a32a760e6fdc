/*
 * Creates, keeps and hands out worksheet templates, each on the heap so that Master and the
 * details can point at them while the list grows.
 */
#include "sheets/import/import_template.h"

#include "core/runtime/list_index.h"

namespace brantor {

std::unique_ptr<TExcelWorksheetTemplate> TExcelImportTemplate::NewWorksheet(
    const std::string& name) {
  return std::make_unique<TExcelWorksheetTemplate>(name);
}

TExcelWorksheetTemplate& TExcelImportTemplate::AddWorksheetTemplate(
    std::unique_ptr<TExcelWorksheetTemplate> sheet) {
  worksheets_.push_back(std::move(sheet));
  return *worksheets_.back();
}

TExcelWorksheetTemplate& TExcelImportTemplate::Worksheet(int index) const {
  // Checked before the cast, which would turn -1 into a huge position.
  CheckListIndex(index, WorksheetCount());
  return *worksheets_[static_cast<std::size_t>(index)];
}

}  // namespace brantor
