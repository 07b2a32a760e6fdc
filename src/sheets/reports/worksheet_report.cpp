/*
 * Gives a renderer a new workbook with one empty sheet and, when it answers true, shows or saves
 * the result; the workbook lasts for one call, so every Show or SaveToFile renders afresh.
 */
#include "sheets/reports/worksheet_report.h"

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/worksheet_renderer.h"
#include "sheets/xlsx/workbook_files.h"

namespace brantor {

std::string ShownWorkbookTitle(const std::string& holds, const std::string& ownerName) {
  return ownerName.empty() ? holds : holds + " - " + ownerName;
}

std::optional<std::string> WorksheetReport::Show(const std::string& title) {
  Workbook workbook;
  workbook.AddWorksheet();
  // Rendering stays outside the try, so only an EVError raised while writing the file is told to
  // the user here.
  if (!renderer_.Render(workbook)) return std::nullopt;
  try {
    return WriteShownWorkbook(workbook, title, paths_);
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
