#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sheets/import/worksheet_template.h"

namespace brantor {

// How a workbook is read: the worksheets read, in workbook order, the one carrying the
// property rows, and the others, read after it.
class TExcelImportTemplate {
 public:
  // A worksheet template that is not yet part of the template.
  static std::unique_ptr<TExcelWorksheetTemplate> NewWorksheet(const std::string& name);
  // Takes the worksheet template; answers it.
  TExcelWorksheetTemplate& AddWorksheetTemplate(std::unique_ptr<TExcelWorksheetTemplate> sheet);
  void AddDetail(TExcelWorksheetTemplate& sheet) { details_.push_back(&sheet); }

  int WorksheetCount() const { return static_cast<int>(worksheets_.size()); }
  TExcelWorksheetTemplate& Worksheet(int index) const;
  const std::vector<TExcelWorksheetTemplate*>& Details() const { return details_; }

  // None when the workbook has no sheet of property rows.
  TExcelWorksheetTemplate* Master = nullptr;

 private:
  std::vector<std::unique_ptr<TExcelWorksheetTemplate>> worksheets_;
  std::vector<TExcelWorksheetTemplate*> details_;
};

}  // namespace brantor
