#pragma once

#include <string>

class QWidget;

namespace brantor {

class TMainActions;
class TModelData;
class VDocumentOpener;
class VFileDialogs;
class VMessageBoxes;
class VModel;
class VPaths;
class VProgressFactory;

// Excel > Update: the DCF of the selected property or of the master portfolio, as the model's
// spreadsheet options choose, built or projected, writes its key rows into the workbook linked
// to the model file, which then opens on the desktop, after telling of a stale lock it removed.
// The DCF is cleared again in any case. A lock the workbook's spreadsheet program left is told
// stale by the processes listed in the folder processes (the system's, kRunningProcesses).
// False when the DCF was not built (cancelled, no property selected); raises EVError with the
// reason when the workbook cannot be updated.
bool UpdateLinkedWorkbook(VModel& model, const std::string& modelFileName,
                          const VProgressFactory& progress, VDocumentOpener& opener,
                          VMessageBoxes& messageBoxes, const std::string& processes);

// The services the spreadsheet commands use; none is owned, all outlive the actions.
struct TExcelCommandServices {
  TModelData& ModelData;
  const VPaths& Paths;
  VMessageBoxes& MessageBoxes;
  VFileDialogs& FileDialogs;
  VDocumentOpener& Opener;
  const VProgressFactory& Progress;
  QWidget& Window;
};

// Binds File > Import > Excel, File > Export > Excel and Excel > Update. An update that fills
// in the options (the default workbook, the DCF's dates) marks the model changed.
void BindExcelActions(TMainActions& actions, const TExcelCommandServices& services);

}  // namespace brantor
