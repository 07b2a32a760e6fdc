/*
 * Fills the model from a workbook, reached from the dialog or by a direct call with a file name.
 * ImportExcel asks about unsaved changes, then hands the dialog a callback that runs
 * ImportWorkbookFile for the chosen file. That function collects the importer's messages, shows
 * each text once, and resets the model's file state only after a successful import. The template
 * folders come from ExcelImportFolders.
 */
#include "app/excel_import.h"

#include <algorithm>

#include "app/model_data.h"
#include "core/model/container/data.h"
#include "core/runtime/error.h"
#include "core/settings/paths.h"
#include "dialogs/excel/excel_import_dialog.h"
#include "sheets/import/workbook_import.h"
#include "ui/guards/busy_cursor.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

namespace {

constexpr const char* kTemplateFolder = "ExcelImport";

// Each message once, in the order it arose: a template file the parser refuses is met once
// for every sheet of the workbook.
void ShowMessages(VMessageBoxes& messageBoxes, const std::vector<TImportMessage>& messages) {
  // Holds pointers into messages, which stays unchanged throughout the loop. Only Text is
  // compared: A, B, A shows A and B, and a repeat is dropped even if its Information flag differs.
  std::vector<const TImportMessage*> shown;
  for (const TImportMessage& message : messages) {
    if (std::any_of(shown.begin(), shown.end(),
                    [&](const TImportMessage* seen) { return seen->Text == message.Text; })) {
      continue;
    }
    shown.push_back(&message);
    if (message.Information) {
      messageBoxes.Information(message.Text);
    } else {
      messageBoxes.Error(message.Text);
    }
  }
}

// "/opt/app" and "/opt/app/" both give "/opt/app/ExcelImport"; an empty path gives the relative
// "ExcelImport", not a folder under the root.
std::string FolderIn(const std::string& path) {
  if (path.empty() || path.back() == '/') return path + kTemplateFolder;
  return path + "/" + kTemplateFolder;
}

}  // namespace

std::vector<std::string> ExcelImportFolders(const VPaths& paths) {
  return {FolderIn(paths.ProgramPath), FolderIn(paths.SystemPath)};
}

bool ImportWorkbookFile(TModelData& modelData, VMessageBoxes& messageBoxes,
                        const std::vector<std::string>& templateFolders,
                        const std::string& fileName) {
  // Declared outside the try so that the handler can still show the messages gathered before the
  // error.
  TExcelImport import(modelData.Data.Model, templateFolders);
  bool imported = false;
  {
    const TBusyCursor busy;
    try {
      import.AnalyseWorkbook(fileName);
      imported = import.Import();
    } catch (const EVError& error) {
      ShowMessages(messageBoxes, import.Messages());
      messageBoxes.Error(error.what());
      return false;
    }
  }
  ShowMessages(messageBoxes, import.Messages());
  if (!imported) return false;
  modelData.ModelFile.Close();
  modelData.Data.Source.Clear();
  modelData.Modified = false;
  // Called last, so that the callback meets the closed file, the cleared source and the reset
  // flag; it may be unset.
  if (modelData.OnModelChanged) modelData.OnModelChanged();
  return true;
}

bool ImportExcel(TModelData& modelData, VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs,
                 const std::vector<std::string>& templateFolders, QWidget* parent) {
  if (!modelData.CheckSaveChanges()) return false;
  return TImportExcelDlgForm::Execute(
      [&](const std::string& fileName) {
        return ImportWorkbookFile(modelData, messageBoxes, templateFolders, fileName);
      },
      fileDialogs, messageBoxes, parent);
}

}  // namespace brantor
