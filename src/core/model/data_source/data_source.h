#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/data_source/change_log.h"
#include "core/model/data_source/data_file.h"
#include "core/model/data_source/data_source_options.h"
#include "core/model/data_source/data_source_registry.h"
#include "core/model/data_source/error_log.h"

namespace brantor {

class VModel;

// The PISCES files a model was built from, which can revert or refresh its properties and
// units, with the logs of the last refresh.
class VDataSource {
 public:
  explicit VDataSource(VModel& model) : Model(&model) {}

  VDataFile& AddFile(const std::string& fileName, const std::string& password);
  // An entry bound to the model that the caller fills and then adds to Files.
  std::unique_ptr<VDataFile> NewFile() const { return std::make_unique<VDataFile>(*Model); }
  void Clear() { Files.clear(); }
  int GetCount() const { return static_cast<int>(Files.size()); }
  VDataFile& GetItem(int index) const;
  // Takes copies of the other's entries that have a file name; the options stay.
  void Assign(const VDataSource& other);

  VModel* Model;
  VDataSourceOptions Options;
  // While set, a refresh only logs what it would change.
  bool Preview = false;
  std::vector<std::unique_ptr<VDataFile>> Files;
  VChangeLog ChangeLog;
  VErrorLog ErrorLog;
  // The model's keys as the last refresh left them, with the objects it moved in.
  VDataSourceRegistry Registry{Options, ErrorLog};
};

}  // namespace brantor
