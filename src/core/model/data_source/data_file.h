#pragma once

#include <memory>
#include <string>

#include "core/enums/enum_names.h"
#include "core/model/investment/portfolio.h"

namespace brantor {

class VModel;

// One PISCES file a model's data source reads, with what its last load gave.
class VDataFile {
 public:
  explicit VDataFile(VModel& model) : Model(&model) {}

  // Copies the file name, password and status; never the loaded portfolio.
  void Assign(const VDataFile& source);
  bool HasFileName() const { return !FileName.empty(); }
  void FreePortfolio() { Portfolio.reset(); }

  VModel* Model;
  // As entered; a name without a folder is relative to the model file's folder.
  std::string FileName;
  std::string Password;  // of a zipped file
  TDataFileStatus Status = TDataFileStatus::OK;
  // The properties the file was last loaded into, held only until they are merged.
  std::unique_ptr<VPortfolio> Portfolio;
};

}  // namespace brantor
