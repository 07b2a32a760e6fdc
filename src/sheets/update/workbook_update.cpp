/*
 * Puts the figures of a calculated DCF into one sheet of an existing workbook file and saves that
 * file in place. Update settles the file name, refuses what it cannot write, fills in missing
 * dates in the options, and reads the bytes; WriteDataSheet then builds the new bytes in memory,
 * and they replace the file in one step at the end. The cells to clear are found from the old
 * sheet by VWrittenBlock, so the layout DataSheet produces and the one that class recognises must
 * change together.
 */
#include "sheets/update/workbook_update.h"

#include <filesystem>
#include <optional>

#include "core/model/settings/excel_options.h"
#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/regular_file.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/dcf.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/workbook.h"
#include "sheets/model/worksheet.h"
#include "sheets/update/data_sheet_layout.h"
#include "sheets/update/workbook_lock.h"
#include "sheets/update/written_block.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/worksheet_patch.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void RaiseNoName() {
  RaiseError(
      "The model has not been saved, so there is no workbook beside it to update.\n\nSave the "
      "model first, or name the workbook in Excel > Options.");
}

// Goes by the extension alone: a file of another kind under this name passes here and is met only
// once its bytes are read.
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
    // The derived name stays in the options: "/m/deal.dat" gives "/m/deal.xlsx", and later calls
    // take that as the given name, even after the model is saved under another one.
    options.FileName = fs::path(model).replace_extension(".xlsx").string();
    return options.FileName;
  }
  const fs::path workbook(given);
  // A name with any folder part is used as it stands, so a relative "out/book.xlsx" counts from
  // the current directory, not from the model's folder.
  if (workbook.has_parent_path()) return given;
  if (modelFileName.empty()) RaiseNoName();
  return (model.parent_path() / workbook).string();
}

Worksheet TExcelUpdate::DataSheet() const {
  Worksheet sheet(kMaxSheetColumns);
  for (int j = 0; j < dcf_.Columns.GetCount(); ++j) {
    sheet.SetNumber(j + kFirstPeriodColumn, kDataDateRow, dcf_.Columns.GetItem(j).ValueDate);
    sheet.SetNumberFormat(j + kFirstPeriodColumn, kDataDateRow, "mmm-yyyy");
    sheet.SetFontStyle(j + kFirstPeriodColumn, kDataDateRow, kBold);
  }
  // The row moves on only for names the DCF has, so the block has no gaps. VWrittenBlock stops at
  // the first row without a known caption; a blank row here would hide the rows below it from the
  // next update.
  int sheetRow = kFirstDataRow;
  for (const char* name : kDataRowNames) {
    const VDCFExcelRow* named = dcf_.ExcelData.FindByName(name);
    if (named == nullptr) continue;
    const VCustomRow& row = *named->Row;
    for (int i = 0; i < row.GetCellCount(); ++i) {
      // Cells count from 0 and sheet columns from 1, so cell 0 lands in column A and cell 2 in
      // column C, under the first date.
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

void TExcelUpdate::CheckNotOpenElsewhere(const std::string& name) {
  const std::optional<VWorkbookLock> lock = FindWorkbookLock(name, processes_);
  if (!lock) return;
  // Comes before the test for a stale lock, so that an entry that is no plain lock file is refused
  // and never removed.
  if (!lock->Irregular.empty()) {
    RaiseError("Excel Workbook " + name + " cannot be updated: its lock file " + lock->FileName +
               " is " + lock->Irregular + ", not a file a spreadsheet program writes." +
               "\n\nRemove it, then update the workbook again.");
  }
  const std::string owner = lock->Owner.empty() ? "" : " (by " + lock->Owner + ")";
  if (!lock->Stale) {
    RaiseError("Excel Workbook " + name + " is open in another program" + owner +
               ".\n\nClose it there, then update it again. If it is open nowhere, delete the "
               "lock file " +
               lock->FileName + " that the program left and update it again.");
  }
  std::error_code error;
  // A lock that has vanished in the meantime sets no error and counts as removed.
  fs::remove(lock->FileName, error);
  if (error) {
    RaiseError(
        "Excel Workbook " + name + " cannot be updated: the lock file " + lock->FileName +
        " left by a spreadsheet program that no longer runs cannot be removed: " + error.message());
  }
  notice_ = "The lock file " + lock->FileName + " left beside the workbook by a spreadsheet " +
            "program that no longer runs" + owner + " was removed.";
}

std::string TExcelUpdate::WriteDataSheet(const std::string& workbookBytes) const {
  const Workbook workbook = ReadWorkbook(workbookBytes);
  // Stands in for the old sheet when the workbook has none of that name. The block below keeps a
  // reference to whichever sheet old points at, so this one and the workbook must live until the
  // patch is done.
  const Worksheet none;
  const Worksheet* old = &none;
  for (int i = 0; i < workbook.SheetCount(); ++i) {
    if (SameText(workbook.Sheet(i).Name(), kDataSheetName)) {
      old = &workbook.Sheet(i);
      break;
    }
  }
  const VWrittenBlock written(*old);
  return PatchWorksheet(workbookBytes, kDataSheetName, DataSheet(),
                        [&written](CellReference at) { return written.Contains(at); });
}

std::string TExcelUpdate::Update(const std::string& modelFileName) {
  const std::string name = LinkedWorkbookName(options_, modelFileName);
  const fs::path workbook(name);
  std::error_code ignored;
  // A path that cannot be examined, as in a folder without access, also answers false and is
  // reported as not found.
  if (!fs::exists(workbook, ignored)) RaiseError("Excel Workbook " + name + " not found");
  if (!IsPackageWorkbook(workbook)) {
    RaiseError("Excel Workbook " + name +
               " cannot be updated: only .xlsx workbooks can be.\n\nSave it as an .xlsx "
               "workbook and name that in Excel > Options.");
  }
  CheckNotOpenElsewhere(name);
  // A date of zero or less counts as not set. Either missing date brings the DCF's interval with
  // it, replacing the one in the options even when the other date was given.
  if (!(options_.StartDate > 0)) {
    options_.StartDate = dcf_.Settings.StartDate;
    options_.Interval = dcf_.Settings.Interval;
  }
  if (!(options_.ExitDate > 0)) {
    options_.ExitDate = dcf_.Settings.ExitDate;
    options_.Interval = dcf_.Settings.Interval;
  }
  // Without this, an update would clear the last figures and put none in their place.
  if (dcf_.GetRowCount() == 0 || dcf_.ExcelData.GetCount() == 0) RaiseError("No rows!");
  const VFileBytes file = ReadRegularFile(name);
  if (!file.Error.empty()) RaiseError("Cannot read \"" + name + "\": " + file.Error);
  // The new bytes are complete before the save begins, so an error while building them leaves the
  // file untouched. Errors are raised again with the workbook's name, which messages about its
  // inner parts lack.
  try {
    SaveFileAtomically(name, WriteDataSheet(file.Bytes));
  } catch (const EVError& error) {
    RaiseError("Excel Workbook " + name + " cannot be updated.\n\n" + error.what());
  }
  return name;
}

}  // namespace brantor
