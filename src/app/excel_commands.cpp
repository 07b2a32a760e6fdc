/*
 * Binds the Excel import, export and update actions and carries out the update of the linked
 * workbook. An update takes the DCF of the selected property or of the portfolio, fills it through
 * the matching builder, writes the workbook and opens it. The update action compares the Excel
 * options before and after, to mark the model changed only when they differ.
 */
#include "app/excel_commands.h"

#include <memory>

#include "app/excel_import.h"
#include "app/main_actions.h"
#include "app/model_data.h"
#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "dialogs/excel/excel_export_dialog.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "sheets/update/workbook_lock.h"
#include "sheets/update/workbook_update.h"
#include "ui/guards/busy_cursor.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

// Clears the DCF however the update ends: the sheet was built for the workbook alone.
class ClearedAfter {
 public:
  explicit ClearedAfter(VDCF& dcf) : dcf_(dcf) {}
  ~ClearedAfter() { dcf_.Clear(); }
  // A copy would clear the same DCF when it was destroyed, perhaps while it was still in use.
  ClearedAfter(const ClearedAfter&) = delete;
  ClearedAfter& operator=(const ClearedAfter&) = delete;

 private:
  VDCF& dcf_;
};

// Only these four fields count; a change to SelectedProperty or Projections alone would still
// compare as the same.
bool SameOptions(const VExcelOptions& a, const VExcelOptions& b) {
  return a.FileName == b.FileName && a.StartDate == b.StartDate && a.ExitDate == b.ExitDate &&
         a.Interval == b.Interval;
}

}  // namespace

// Returns false, before the workbook is touched, when no property is selected or the DCF was not
// built. Returns true once the workbook has been passed to the opener.
bool UpdateLinkedWorkbook(VModel& model, const std::string& modelFileName,
                          const VProgressFactory& progress, VDocumentOpener& opener,
                          VMessageBoxes& messageBoxes, const std::string& processes) {
  const TBusyCursor busy;
  VDCF* dcf = nullptr;
  std::unique_ptr<VCustomDCFBuilder> builder;
  if (model.ExcelOptions.SelectedProperty) {
    VProperty* property = model.GetSelectedProperty();
    if (property == nullptr) return false;
    dcf = &GetDCF(*property);
    builder = std::make_unique<VPropertyDCFBuilder>(*property, model.Options, *dcf);
  } else {
    dcf = &GetDCF(model.Portfolio);
    builder = std::make_unique<VPortfolioDCFBuilder>(model.Portfolio, model.Options, *dcf);
  }
  // Placed after the branches, when dcf is set, and before the build, so that a failed build and
  // an exception from the update clear it too.
  const ClearedAfter cleared(*dcf);
  bool built = false;
  {
    // The inner block destroys the progress object before the workbook is written and a notice can
    // appear.
    const std::unique_ptr<VProgress> run = progress.CreateProgress();
    built =
        model.ExcelOptions.Projections ? dcf->Project(*builder, *run) : dcf->Build(*builder, *run);
  }
  if (!built) return false;
  TExcelUpdate update(*dcf, model.ExcelOptions, processes);
  const std::string workbook = update.Update(modelFileName);
  if (!update.Notice().empty()) messageBoxes.Information(update.Notice());
  opener.Open(workbook);
  return true;
}

// The handlers hold a reference to services itself, so the struct must outlive the actions, as
// must the objects it refers to.
void BindExcelActions(TMainActions& actions, const TExcelCommandServices& services) {
  actions.Bind(TActionId::FileImportExcel, [&services] {
    ImportExcel(services.ModelData, services.MessageBoxes, services.FileDialogs,
                ExcelImportFolders(services.Paths), &services.Window);
  });
  actions.Bind(TActionId::FileExportExcel, [&services] {
    TExportExcelDlgForm::Execute(services.ModelData.Data.Model, services.Paths,
                                 services.FileDialogs, services.MessageBoxes, &services.Window);
  });
  actions.Bind(TActionId::ExcelUpdate, [&services] {
    VModel& model = services.ModelData.Data.Model;
    // This has to be a copy: a reference would compare the options with themselves.
    const VExcelOptions before = model.ExcelOptions;
    // Whatever the update filled in stays with the model, even when the workbook refused it.
    try {
      UpdateLinkedWorkbook(model, services.ModelData.ModelFile.GetFileName(), services.Progress,
                           services.Opener, services.MessageBoxes, kRunningProcesses);
    } catch (...) {
      // Needed here as well, since the rethrow skips the same check after the try block.
      if (!SameOptions(before, model.ExcelOptions)) MarkModelChanged();
      throw;
    }
    if (!SameOptions(before, model.ExcelOptions)) MarkModelChanged();
  });
}

}  // namespace brantor
