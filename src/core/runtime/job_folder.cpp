/*
 * Makes a uniquely named folder for a job after clearing out stale ones of the same kind. The
 * clean-up knows such folders by the shape of name that MakeJobFolder gives them, so the two must
 * change together.
 */
#include "core/runtime/job_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUniqueTail = "XXXXXX";

bool IsJobFolderName(std::string_view name, const std::string& prefix) {
  if (name.size() != prefix.size() + kUniqueTail.size() || !name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return std::ranges::all_of(name,
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Anything else, and a folder that cannot be removed, is left for the next time.
void RemoveOldJobFolders(const std::string& tempFolder, const std::string& prefix,
                         fs::file_time_type now) {
  const fs::file_time_type before = now - std::chrono::hours(24);
  std::error_code error;
  // Collected first and removed after the walk, so that the directory does not change under the
  // iterator.
  std::vector<fs::path> old;
  for (fs::directory_iterator entry(tempFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!IsJobFolderName(entry->path().filename().string(), prefix)) continue;
    std::error_code ignored;
    // The symlink test is needed because is_directory follows a link to its target.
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

}  // namespace

std::string MakeJobFolder(const std::string& tempFolder, std::string_view kind,
                          fs::file_time_type now) {
  const std::string prefix = std::string(kind) + " ";
  RemoveOldJobFolders(tempFolder, prefix, now);
  // mkdtemp writes the unique letters over the X's in place, so they must come last and the string
  // must be writable.
  std::string pattern = (fs::path(tempFolder) / (prefix + std::string(kUniqueTail))).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    RaiseError("Cannot create a folder in \"" + tempFolder + "\"");
  return pattern + "/";
}

}  // namespace brantor
