/*
 * Runs the data source commands: editing the file list, refreshing the model from the files and
 * reverting to them. A refresh runs twice, first as a preview that fills the change and error
 * logs, then for real once the user agrees. Refresh and Revert both end in DataChanged, which
 * marks the model and updates the views.
 */
#include "app/data_source_flow.h"

#include <filesystem>

#include "app/data_source_dialogs.h"
#include "app/model_data.h"
#include "core/model/container/data.h"
#include "files/datasources/data_source_refresh.h"
#include "files/datasources/data_source_revert.h"
#include "ui/guards/busy_cursor.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {
constexpr const char* kEmpty = "Data source is empty.";
}  // namespace

// "/m/a.xml" gives "/m/", as joining an empty name adds the delimiter. A name without a folder
// gives an empty string.
std::string TDataSourceFlow::ModelFolder() const {
  const std::string fileName = modelData_.ModelFile.GetFileName();
  if (fileName.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  return folder.empty() ? std::string() : (folder / "").string();
}

bool TDataSourceFlow::HasFiles() const {
  return modelData_.Data.Source.GetCount() > 0;
}

void TDataSourceFlow::EditDataSource() {
  VDataSource& source = modelData_.Data.Source;
  if (!dialogs_.Edit(source, ModelFolder())) return;
  // The files and options are saved with the model.
  MarkModelChanged();
  // Only a model without properties is filled at once; otherwise the user refreshes when ready.
  if (modelData_.Data.Model.Portfolio.GetProperties().GetCount() == 0 && HasFiles()) Refresh();
}

void TDataSourceFlow::Refresh() {
  if (!HasFiles()) {
    messageBoxes_.Information(kEmpty);
    return;
  }
  VDataSource& source = modelData_.Data.Source;
  const std::string folder = ModelFolder();
  {
    const TBusyCursor busy;
    // Preview is on for this run only; the second run below has to find it off to change the
    // model.
    source.Preview = true;
    RefreshDataSource(source, folder);
    source.Preview = false;
  }
  // Checked before the change list, so a failed preview is not reported as having no changes.
  if (source.ErrorLog.ErrorCount > 0) {
    dialogs_.ShowErrors("There were errors.  Refresh aborted", source.ErrorLog);
    return;
  }
  if (source.ChangeLog.Lines.empty()) {
    messageBoxes_.Information("No changes detected.");
    return;
  }
  if (!dialogs_.ConfirmChanges(source.ChangeLog)) return;
  {
    const TBusyCursor busy;
    RefreshDataSource(source, folder);
  }
  // A file can change or go between the two runs; what merged before it failed stays merged.
  DataChanged();
  if (source.ErrorLog.ErrorCount > 0)
    dialogs_.ShowErrors("There were errors.  The refresh may be incomplete", source.ErrorLog);
}

void TDataSourceFlow::Revert() {
  if (!HasFiles()) {
    messageBoxes_.Information(kEmpty);
    return;
  }
  if (!messageBoxes_.Confirm("Revert now?")) return;
  VDataSource& source = modelData_.Data.Source;
  // Only this revert's errors: a file that did not load must not pass unnoticed.
  source.ErrorLog.Clear();
  {
    const TBusyCursor busy;
    RevertDataSource(source, ModelFolder());
  }
  DataChanged();
  if (source.ErrorLog.ErrorCount > 0)
    dialogs_.ShowErrors("There were errors.  Files that did not load were left out",
                        source.ErrorLog);
}

// Either callback may be unset and is then skipped. The views reload before the units are shown.
void TDataSourceFlow::DataChanged() {
  MarkModelChanged();
  if (views_.RefreshViews) views_.RefreshViews();
  if (views_.ShowUnits) views_.ShowUnits();
}

}  // namespace brantor
