/*
 * Settles the extension of a typed export name: "rent" and "rent.xls" become "rent.xlsx", while
 * "rent.csv" stays as typed.
 */
#include "dialogs/excel/export_workbook_name.h"

#include <filesystem>

#include "core/runtime/text_compare.h"

namespace brantor {

std::string ExportWorkbookName(const std::string& typed) {
  if (typed.empty()) return typed;
  std::filesystem::path name(typed);
  // A path ending in a separator names no file to extend.
  if (!name.has_filename()) return typed;
  const std::string extension = name.extension().string();
  if (extension.empty() || SameText(extension, ".xls")) name.replace_extension(".xlsx");
  return name.string();
}

}  // namespace brantor
