/*
 * Clears out old mailing folders in two passes, collecting the paths first and removing them
 * afterwards, so that the directory is not changed while it is being read.
 */
#include "app/email/mail_folders.h"

#include <chrono>
#include <vector>

namespace brantor {

bool IsMailFolderName(const std::string& name) {
  return name.size() == 11 && name.starts_with("Mail ");
}

void RemoveOldMailFolders(const std::string& tempFolder, std::filesystem::file_time_type now) {
  namespace fs = std::filesystem;
  const fs::file_time_type before = now - std::chrono::hours(24);
  std::error_code error;
  std::vector<fs::path> old;
  for (fs::directory_iterator entry(tempFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!IsMailFolderName(entry->path().filename().string())) continue;
    std::error_code ignored;
    // is_directory follows links, so the symlink test is needed to pass over a link that points to
    // a folder.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored) &&
        entry->last_write_time(ignored) < before) {
      old.push_back(entry->path());
    }
  }
  for (const fs::path& folder : old) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
}

}  // namespace brantor
