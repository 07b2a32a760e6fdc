#include "files/datasources/data_source_revert.h"

#include <memory>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/data_source/data_source.h"
#include "files/datasources/data_file_load.h"

namespace brantor {

void RevertDataSource(VDataSource& source, const std::string& folder) {
  // Every file is read before the model is touched, so a failed load never empties it.
  std::vector<VDataFile*> loaded;
  for (const std::unique_ptr<VDataFile>& file : source.Files) {
    if (LoadDataFile(*file, folder, source.ErrorLog)) {
      loaded.push_back(file.get());
    } else {
      file->FreePortfolio();
    }
  }
  if (loaded.empty()) return;
  VPortfolio& master = source.Model->Portfolio;
  master.Properties.Clear();
  for (VDataFile* file : loaded) {
    master.TakeAllProperties(*file->Portfolio);
    file->FreePortfolio();
  }
}

}  // namespace brantor
