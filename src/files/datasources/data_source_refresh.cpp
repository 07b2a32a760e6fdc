#include "files/datasources/data_source_refresh.h"

#include <memory>

#include "core/model/container/model.h"
#include "core/model/data_source/data_source.h"
#include "files/datasources/data_file_load.h"
#include "files/datasources/data_source_merge.h"

namespace brantor {
namespace {

// Each file on its own, so a key repeated in two files is no fault; the pass ends at the first
// file that fails. A file that does not load does not end it.
void CheckFiles(VDataSource& source, const std::string& folder) {
  VDataSourceRegistry registry(source.Options, source.ErrorLog);
  for (const std::unique_ptr<VDataFile>& file : source.Files) {
    const bool failed = LoadDataFile(*file, folder, source.ErrorLog) &&
                        !registry.Check(*file->Portfolio, file->FileName);
    file->FreePortfolio();
    if (failed) return;
  }
}

}  // namespace

void RefreshDataSource(VDataSource& source, const std::string& folder) {
  source.ChangeLog.Clear();
  source.ErrorLog.Clear();
  VModel& model = *source.Model;
  if (!source.Registry.Check(model.Portfolio, "Model")) return;
  CheckFiles(source, folder);
  if (source.ErrorLog.ErrorCount > 0) return;
  VDataSourceMerge merge(source);
  for (const std::unique_ptr<VDataFile>& file : source.Files) {
    if (LoadDataFile(*file, folder, source.ErrorLog)) merge.MergePortfolio(*file->Portfolio);
    file->FreePortfolio();
  }
  model.GetCurrentPortfolio().Refresh();
}

}  // namespace brantor
