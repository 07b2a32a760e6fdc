/*
 * Keeps the recent list in memory and writes it to the settings file with each change. Add filters
 * names and passes them to MoveToTop, which overwrites keys in place, while Remove and Clear go
 * through Rewrite. Each path that changes the list ends in Changed.
 */
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"
#include "ui/system/temp_file.h"

namespace brantor {

namespace {
constexpr const char* kSection = "Recent File List";
}

void TRecentFiles::Load() {
  names_.clear();
  for (const IniValue& value : IniFile(iniFileName_).ReadSectionValues(kSection))
    names_.push_back(value.Value);
  Changed();
}

void TRecentFiles::MoveToTop(const std::string& fileName) {
  // With A, B, C listed, moving "b" gives b, A, C, written as File1 to File3.
  std::erase_if(names_, [&](const std::string& name) { return SameText(name, fileName); });
  names_.insert(names_.begin(), fileName);
  IniFile ini(iniFileName_);
  for (std::size_t i = 0; i < names_.size(); ++i)
    ini.WriteString(kSection, "File" + std::to_string(i + 1), names_[i]);
  ini.UpdateFile();
  Changed();
}

void TRecentFiles::Add(const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  if ((SameText(extension, ".brm") || SameText(extension, ".brx")) && !IsTempFile(fileName))
    MoveToTop(fileName);
}

void TRecentFiles::Remove(const std::string& fileName) {
  // An unlisted name causes neither a write nor a notification.
  if (std::erase_if(names_, [&](const std::string& name) { return SameText(name, fileName); }) == 0)
    return;
  Rewrite();
}

void TRecentFiles::Clear() {
  names_.clear();
  Rewrite();
}

void TRecentFiles::Rewrite() {
  IniFile ini(iniFileName_);
  // Without this, a list cut from three names to two would leave File3 behind for the next Load.
  ini.EraseSection(kSection);
  for (std::size_t i = 0; i < names_.size(); ++i)
    ini.WriteString(kSection, "File" + std::to_string(i + 1), names_[i]);
  ini.UpdateFile();
  Changed();
}

void TRecentFiles::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace brantor
