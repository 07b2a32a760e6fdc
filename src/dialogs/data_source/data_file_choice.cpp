/*
 * Works on paths as text alone, without looking at the disk, to decide where the file chooser
 * opens and how a chosen file is named in its entry.
 */
#include "dialogs/data_source/data_file_choice.h"

#include <filesystem>

#include "core/runtime/text_compare.h"

namespace brantor {
namespace {

// The folder without its trailing separators, so "m/" and "m" compare equal.
std::string BareFolder(const std::string& folder) {
  // The last character is never removed, so "/" stays the root.
  std::string bare = folder;
  while (bare.size() > 1 && (bare.back() == '/' || bare.back() == '\\')) bare.pop_back();
  return bare;
}

}  // namespace

std::string DataFileStartFolder(const std::string& currentName, const std::string& modelFolder) {
  // "m/a.pie" gives "m"; a bare "a.pie" has no parent and falls back to the model's folder.
  const std::string folder = std::filesystem::path(currentName).parent_path().string();
  return folder.empty() ? modelFolder : folder;
}

std::string DataFileEntryName(const std::string& chosen, const std::string& modelFolder) {
  if (modelFolder.empty()) return chosen;
  const std::filesystem::path file(chosen);
  // For the folder "m/", "m/a.pie" becomes "a.pie", while "m/sub/a.pie" keeps its path.
  if (SameText(file.parent_path().string(), BareFolder(modelFolder)))
    return file.filename().string();
  return chosen;
}

}  // namespace brantor
