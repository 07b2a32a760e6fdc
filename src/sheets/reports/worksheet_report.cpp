#include "sheets/reports/worksheet_report.h"

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/worksheet_renderer.h"
#include "sheets/xlsx/workbook_files.h"

namespace brantor {

std::optional<std::string> WorksheetReport::Show() {
  Workbook workbook;
  workbook.AddWorksheet();
  if (!renderer_.Render(workbook)) return std::nullopt;
  try {
    return WriteTemporaryWorkbook(workbook, paths_);
  } catch (const EVError& error) {
    Notifier().Error(error.what());
    return std::nullopt;
  }
}

bool WorksheetReport::SaveToFile(const std::string& fileName) {
  Workbook workbook;
  workbook.AddWorksheet();
  if (!renderer_.Render(workbook)) return false;
  try {
    SaveWorkbook(workbook, fileName, paths_);
    return true;
  } catch (const EVError& error) {
    Notifier().Error(error.what());
    return false;
  }
}

}  // namespace brantor
