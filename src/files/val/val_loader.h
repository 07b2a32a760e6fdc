#pragma once

#include <memory>
#include <string>

#include "core/model/persistence/loader.h"
#include "files/val/val_records.h"

namespace brantor {

// Loads an older program's ".val" record file: a file without a property record is refused and
// leaves the model as it was.
class VValLoader : public VLoader {
 public:
  // fileName names the file in messages.
  VValLoader(VProgress& progress, std::string fileName);

 protected:
  bool LoadDocument(std::istream& stream) override;
  std::unique_ptr<VReader> CreateReader() override;

 private:
  std::string fileName_;
  VValRecords records_;
};

// Opens fileName for reading only and loads it into data. False, said through the notifier,
// when the file is missing or unreadable or a date in it is out of range; data is then empty
// unless the file was never read.
bool ImportValFile(const std::string& fileName, VData& data, VProgress& progress);

}  // namespace brantor
