/*
 * Manages the data files, each held by its own pointer so that references handed out survive later
 * additions.
 */
#include "core/model/data_source/data_source.h"

#include "core/runtime/list_index.h"

namespace brantor {

VDataFile& VDataSource::AddFile(const std::string& fileName, const std::string& password) {
  std::unique_ptr<VDataFile> file = NewFile();
  file->FileName = fileName;
  file->Password = password;
  return *Files.emplace_back(std::move(file));
}

VDataFile& VDataSource::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *Files[static_cast<std::size_t>(index)];
}

void VDataSource::Assign(const VDataSource& other) {
  // Without this, Clear would empty the very list to be copied.
  if (&other == this) return;
  Clear();
  for (const std::unique_ptr<VDataFile>& file : other.Files) {
    if (!file->HasFileName()) continue;
    // NewFile binds the copy to this source's model, since the file's Assign leaves Model alone.
    std::unique_ptr<VDataFile> copy = NewFile();
    copy->Assign(*file);
    Files.push_back(std::move(copy));
  }
}

}  // namespace brantor
