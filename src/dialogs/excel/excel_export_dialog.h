#pragma once

#include "dialogs/excel/workbook_file_dialog.h"
#include "sheets/export/workbook_export.h"

class QCheckBox;
class QProgressBar;

namespace brantor {

class VMessageBoxes;
class VModel;
class VPaths;

// "Excel Export": the workbook the model's properties and units are written to, with or
// without their identities, a bar showing the rows written. OK writes the workbook and closes;
// a workbook that cannot be saved is reported, and the dialog closes all the same.
class TExportExcelDlgForm : public TWorkbookFileDialog {
  Q_OBJECT

 public:
  // None is owned; all outlive the dialog.
  TExportExcelDlgForm(VModel& model, const VPaths& paths, VFileDialogs& fileDialogs,
                      VMessageBoxes& messageBoxes, QWidget* parent = nullptr);

  // True when the dialog closed with OK.
  static bool Execute(VModel& model, const VPaths& paths, VFileDialogs& fileDialogs,
                      VMessageBoxes& messageBoxes, QWidget* parent = nullptr);

  void accept() override;

 private:
  void Step();

  TExcelExport export_;
  const VPaths& paths_;
  VMessageBoxes& messageBoxes_;
  QCheckBox* exportIDs_;
  QProgressBar* progress_;
};

}  // namespace brantor
