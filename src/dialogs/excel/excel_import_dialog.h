#pragma once

#include <functional>
#include <string>

#include "dialogs/excel/workbook_file_dialog.h"

namespace brantor {

class VMessageBoxes;

// "Excel Import": the workbook whose properties and units replace the model's. OK with a name
// that is no file says "File not found" and stays; otherwise the workbook is imported and the
// dialog closes, whether or not the import succeeded (the import tells why it did not).
class TImportExcelDlgForm : public TWorkbookFileDialog {
  Q_OBJECT

 public:
  // Imports the named workbook; true when the model was replaced.
  using TImportFile = std::function<bool(const std::string& fileName)>;

  TImportExcelDlgForm(TImportFile importFile, VFileDialogs& fileDialogs,
                      VMessageBoxes& messageBoxes, QWidget* parent = nullptr);

  // True when the dialog closed with OK and the import succeeded.
  static bool Execute(const TImportFile& importFile, VFileDialogs& fileDialogs,
                      VMessageBoxes& messageBoxes, QWidget* parent = nullptr);

  bool Imported() const { return imported_; }
  void accept() override;

 private:
  TImportFile importFile_;
  VMessageBoxes& messageBoxes_;
  bool imported_ = false;
};

}  // namespace brantor
