#include "dialogs/options/workbook_name.h"

#include <filesystem>
#include <system_error>

namespace brantor {

namespace {

namespace fs = std::filesystem;

// The folder of fileName with "." and ".." steps and symbolic links resolved where it exists.
fs::path FolderOf(const std::string& fileName) {
  const fs::path folder = fs::path(fileName).parent_path();
  if (folder.empty()) return folder;
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : resolved;
}

}  // namespace

std::string StoredWorkbookName(const std::string& typed, const std::string& modelFileName) {
  if (FolderOf(typed) != FolderOf(modelFileName)) return typed;
  return fs::path(typed).filename().string();
}

}  // namespace brantor
