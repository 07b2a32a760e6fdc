/*
 * Judges a path by its text alone, so the file need not exist; a failed lookup of the temporary
 * folder answers false.
 */
#include "ui/system/temp_file.h"

#include <filesystem>

#include "core/settings/paths.h"

namespace brantor {

bool IsTempFile(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return false;
  // The closing separator keeps a sibling such as /tmpdata/a from matching /tmp.
  return fileName.starts_with(IncludeTrailingPathDelimiter(folder.string()));
}

}  // namespace brantor
