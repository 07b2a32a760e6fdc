/*
 * Writes a DCF through a worksheet renderer, either to a file that is then opened on the desktop
 * or to a name the caller gives, with the renderer reporting to the shared progress.
 */
#include "app/facade/dcf_workbook.h"

#include <optional>

#include "sheets/reports/dcf_worksheet.h"
#include "sheets/reports/worksheet_report.h"
#include "ui/prompts/document_opener.h"

namespace brantor {

bool TbrDCFWorkbook::Show(const VDCF& dcf, const std::string& ownerName) {
  DCFWorksheetRenderer renderer(dcf, progress_);
  const std::optional<std::string> file =
      WorksheetReport(renderer, paths_).Show(DCFWorkbookTitle(ownerName));
  if (!file) return false;
  opener_.Open(*file);
  return true;
}

bool TbrDCFWorkbook::Save(const VDCF& dcf, const std::string& fileName) {
  DCFWorksheetRenderer renderer(dcf, progress_);
  return WorksheetReport(renderer, paths_).SaveToFile(fileName);
}

}  // namespace brantor
