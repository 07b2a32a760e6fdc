#include "dialogs/excel/excel_export_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <algorithm>

#include "dialogs/excel/export_workbook_name.h"
#include "ui/forms/form_widgets.h"
#include "ui/guards/busy_cursor.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

TExportExcelDlgForm::TExportExcelDlgForm(VModel& model, const VPaths& paths,
                                         VFileDialogs& fileDialogs, VMessageBoxes& messageBoxes,
                                         QWidget* parent)
    : TWorkbookFileDialog(
          "Excel Export",
          "Choose an Excel Workbook file below, and then press <B>OK</B> to export.", true,
          fileDialogs, parent),
      export_(model),
      paths_(paths),
      messageBoxes_(messageBoxes),
      exportIDs_(new QCheckBox("Export IDs")),
      progress_(NewWorkBar("ProgressBar1")) {
  setObjectName("ExportExcelDlgForm");
  exportIDs_->setObjectName("ExportIDs");
  // The bar shows the rows written beside the box, in room kept for it.
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->addWidget(exportIDs_);
  rowLayout->addWidget(progress_, 1);
  AddBelow(row);
  export_.OnStep = [this] { Step(); };
}

void TExportExcelDlgForm::Step() {
  const int value = progress_->value() + 1;
  progress_->setValue(value);
  // The bar is drawn at once, as the export keeps the event loop waiting until it ends; a
  // few hundred times at most, so that drawing never costs more than the rows.
  if (value % std::max(progress_->maximum() / 200, 1) == 0) progress_->repaint();
}

void TExportExcelDlgForm::accept() {
  const std::string fileName = ExportWorkbookName(FileName());
  if (fileName.empty()) {
    messageBoxes_.Error("Choose the workbook file to export to.");
    return;
  }
  SetFileName(fileName);
  progress_->setRange(0, std::max(export_.GetUnitCount(), 1));
  progress_->setValue(0);
  progress_->show();
  export_.ExportIDs = exportIDs_->isChecked();
  RunGuarded(messageBoxes_, [&] {
    const TBusyCursor busy;
    export_.SaveToFile(fileName, paths_);
  });
  TWorkbookFileDialog::accept();
}

bool TExportExcelDlgForm::Execute(VModel& model, const VPaths& paths, VFileDialogs& fileDialogs,
                                  VMessageBoxes& messageBoxes, QWidget* parent) {
  TExportExcelDlgForm dialog(model, paths, fileDialogs, messageBoxes, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace brantor
