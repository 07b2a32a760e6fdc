/*
 * Holds the workbook being imported and hands out its cells as texts. OpenWorkbook must come
 * first, since the reading methods go through GetWorkbook, which raises when nothing is open.
 * current_ points into the workbook that workbook_ owns, so the two are set and cleared together,
 * and sheet pointers handed out end with the workbook.
 */
#include "sheets/import/excel_auto.h"

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/excel_names.h"
#include "sheets/import/cell_value_text.h"
#include "sheets/import/workbook_conversion.h"
#include "sheets/model/cell_reference.h"

namespace brantor {

void TExcelAuto::OpenWorkbook(const std::string& fileName) {
  // Read into a local first: if reading raises, the workbook already open and its current sheet
  // stay as they were.
  auto workbook = std::make_unique<Workbook>(ReadImportWorkbook(fileName));
  // A sheet to fall back on, as every workbook has one.
  if (workbook->SheetCount() == 0) workbook->AddWorksheet(kMaxSheetColumns);
  workbook_ = std::move(workbook);
  current_ = &workbook_->Sheet(0);
}

void TExcelAuto::CloseWorkbook() {
  current_ = nullptr;
  workbook_.reset();
}

const Workbook& TExcelAuto::GetWorkbook() const {
  Require(workbook_ != nullptr, "No workbook is open in TExcelAuto");
  return *workbook_;
}

const Worksheet* TExcelAuto::FindWorksheet(std::string_view name) const {
  const Workbook& workbook = GetWorkbook();
  for (int i = 0; i < workbook.SheetCount(); ++i) {
    if (SameText(workbook.Sheet(i).Name(), name)) return &workbook.Sheet(i);
  }
  return nullptr;
}

bool TExcelAuto::SelectWorksheet(std::string_view name) {
  const Worksheet* found = FindWorksheet(name);
  current_ = found != nullptr ? found : &GetWorkbook().Sheet(0);
  return found != nullptr;
}

const Worksheet& TExcelAuto::CurrentWorksheet() const {
  // Called for its check alone; with a workbook open, current_ is set.
  GetWorkbook();
  return *current_;
}

std::string TExcelAuto::ValueText(const Worksheet& sheet, int col, int row) const {
  return std::string(TrimText(CellValueText(GetWorkbook(), sheet, col, row)));
}

std::string TExcelAuto::RangeValueText(const Worksheet& sheet, std::string_view address) const {
  CellReference cell;
  if (!ParseCellReference(address, cell)) {
    RaiseError("\"" + std::string(address) + "\" is no cell address");
  }
  return CellValueText(GetWorkbook(), sheet, cell.Column, cell.Row);
}

bool TExcelAuto::ReadRow(std::vector<std::string>& values, int row, int count) const {
  const Worksheet& sheet = CurrentWorksheet();
  values.clear();
  bool allEmpty = true;
  for (int col = 1; col <= count; ++col) {
    std::string value = ValueText(sheet, col, row);
    // Values are trimmed by now, so a row of blanks counts as empty.
    if (!value.empty()) allEmpty = false;
    double number = 0;
    // A cell holding 0.065 and shown as 6.5% becomes "6.5", the form ImportNumber also gives for
    // the text "6.5%". A text is scaled only if it reads as a number.
    if (ShowsPercent(sheet, col, row) && TryTextToFloat(value, number)) {
      value = FloatToStr(number * 100);
    }
    // Empty cells are kept too, so values[col - 1] belongs to column col.
    values.push_back(std::move(value));
  }
  return !allEmpty;
}

std::string GetRowRange(int row, int count) {
  const std::string rowText = std::to_string(row);
  return "A" + rowText + ":" + ExcelColumnName(count) + rowText;
}

}  // namespace brantor
