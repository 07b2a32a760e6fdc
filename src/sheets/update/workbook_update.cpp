#include "sheets/update/workbook_update.h"

#include <filesystem>

#include "core/model/settings/excel_options.h"
#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/regular_file.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/dcf.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/worksheet.h"
#include "sheets/xlsx/worksheet_patch.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSheetName = "ORVANE Brantor Data";
constexpr const char* kRowNames[] = {
    "Gross Rent",  "Head Rent", "Costs",         "Portfolio Costs", "Net Income", "Purchase/Sale",
    "Gross Value", "Net Value", "Initial Yield", "Eq. Yield",       "IRR",        "MIRR"};
constexpr int kDateRow = 2;
constexpr int kFirstDataRow = 3;
constexpr int kFirstPeriodColumn = 3;

[[noreturn]] void RaiseNoName() {
  RaiseError(
      "The model has not been saved, so there is no workbook beside it to update.\n\nSave the "
      "model first, or name the workbook in Excel > Options.");
}

// The file that another program keeps beside a workbook while it has it open.
bool IsOpenElsewhere(const fs::path& workbook) {
  const std::string name = workbook.filename().string();
  std::error_code ignored;
  return fs::exists(workbook.parent_path() / (".~lock." + name + "#"), ignored) ||
         fs::exists(workbook.parent_path() / ("~$" + name), ignored);
}

bool IsPackageWorkbook(const fs::path& workbook) {
  const std::string extension = workbook.extension().string();
  return SameText(extension, ".xlsx") || SameText(extension, ".xlsm");
}

}  // namespace

std::string LinkedWorkbookName(VExcelOptions& options, const std::string& modelFileName) {
  const fs::path model(modelFileName);
  const std::string given(TrimText(options.FileName));
  if (given.empty()) {
    if (modelFileName.empty()) RaiseNoName();
    options.FileName = fs::path(model).replace_extension(".xlsx").string();
    return options.FileName;
  }
  const fs::path workbook(given);
  if (workbook.has_parent_path()) return given;
  if (modelFileName.empty()) RaiseNoName();
  return (model.parent_path() / workbook).string();
}

Worksheet TExcelUpdate::DataSheet() const {
  Worksheet sheet(kMaxSheetColumns);
  for (int j = 0; j < dcf_.Columns.GetCount(); ++j) {
    sheet.SetNumber(j + kFirstPeriodColumn, kDateRow, dcf_.Columns.GetItem(j).ValueDate);
    sheet.SetNumberFormat(j + kFirstPeriodColumn, kDateRow, "mmm-yyyy");
    sheet.SetFontStyle(j + kFirstPeriodColumn, kDateRow, kBold);
  }
  int sheetRow = kFirstDataRow;
  for (const char* name : kRowNames) {
    const VDCFExcelRow* named = dcf_.ExcelData.FindByName(name);
    if (named == nullptr) continue;
    const VCustomRow& row = *named->Row;
    for (int i = 0; i < row.GetCellCount(); ++i) {
      if (row.IsValueCell(i)) {
        // The value as its decimal text reads, without the noise of its last bits.
        sheet.SetNumber(i + 1, sheetRow, TextToFloat(FloatToStr(row.GetCellValue(i))));
        sheet.SetNumberFormat(i + 1, sheetRow, named->NumberFormat);
      } else {
        sheet.SetText(i + 1, sheetRow, row.GetCellText(i));
      }
    }
    ++sheetRow;
  }
  return sheet;
}

std::string TExcelUpdate::Update(const std::string& modelFileName) {
  const std::string name = LinkedWorkbookName(options_, modelFileName);
  const fs::path workbook(name);
  std::error_code ignored;
  if (!fs::exists(workbook, ignored)) RaiseError("Excel Workbook " + name + " not found");
  if (!IsPackageWorkbook(workbook)) {
    RaiseError("Excel Workbook " + name +
               " cannot be updated: only .xlsx workbooks can be.\n\nSave it as an .xlsx "
               "workbook and name that in Excel > Options.");
  }
  if (IsOpenElsewhere(workbook)) {
    RaiseError("Excel Workbook " + name +
               " is open in another program.\n\nClose it there, then update it again.");
  }
  if (!(options_.StartDate > 0)) {
    options_.StartDate = dcf_.Settings.StartDate;
    options_.Interval = dcf_.Settings.Interval;
  }
  if (!(options_.ExitDate > 0)) {
    options_.ExitDate = dcf_.Settings.ExitDate;
    options_.Interval = dcf_.Settings.Interval;
  }
  if (dcf_.GetRowCount() == 0 || dcf_.ExcelData.GetCount() == 0) RaiseError("No rows!");
  const VFileBytes file = ReadRegularFile(name);
  if (!file.Error.empty()) RaiseError("Cannot read \"" + name + "\": " + file.Error);
  try {
    SaveFileAtomically(name, ReplaceWorksheet(file.Bytes, kSheetName, DataSheet()));
  } catch (const EVError& error) {
    RaiseError("Excel Workbook " + name + " cannot be updated.\n\n" + error.what());
  }
  return name;
}

}  // namespace brantor
