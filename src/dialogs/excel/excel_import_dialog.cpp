/*
 * Checks the chosen name, passes it to the import callback given at construction and keeps the
 * callback's result. Closing with OK does not prove an import, so Execute also asks for that
 * stored result.
 */
#include "dialogs/excel/excel_import_dialog.h"

#include <filesystem>

#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

TImportExcelDlgForm::TImportExcelDlgForm(TImportFile importFile, VFileDialogs& fileDialogs,
                                         VMessageBoxes& messageBoxes, QWidget* parent)
    : TWorkbookFileDialog(
          "Excel Import",
          "Choose an Excel Workbook file below, and then press <B>OK</B> to import.", false,
          fileDialogs, parent),
      importFile_(std::move(importFile)),
      messageBoxes_(messageBoxes) {
  setObjectName("ImportExcelDlgForm");
}

void TImportExcelDlgForm::accept() {
  const std::string fileName = FileName();
  // With an error code the check yields false instead of throwing, so a path that cannot be
  // examined gets the same message as a missing file.
  std::error_code ignored;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ignored)) {
    messageBoxes_.Error("File not found");
    return;
  }
  // If the callback throws, the assignment below is skipped and the result stays false.
  imported_ = false;
  RunGuarded(messageBoxes_, [&] { imported_ = importFile_(fileName); });
  TWorkbookFileDialog::accept();
}

bool TImportExcelDlgForm::Execute(const TImportFile& importFile, VFileDialogs& fileDialogs,
                                  VMessageBoxes& messageBoxes, QWidget* parent) {
  TImportExcelDlgForm dialog(importFile, fileDialogs, messageBoxes, parent);
  return dialog.exec() == QDialog::Accepted && dialog.Imported();
}

}  // namespace brantor
