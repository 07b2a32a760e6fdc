#include "app/email/email_file_names.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace brantor {

namespace {

constexpr const char* kUntitled = "Untitled.brm";

// Characters no desktop's file system takes in a name, and the full stop and comma, which would
// make the name look like one with an extension or a list.
bool Unwanted(char c) {
  constexpr std::string_view kStripped = ",./:\\*?\"<>|";
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
         kStripped.find(c) != std::string_view::npos;
}

}  // namespace

std::string PropertyMailFileName(const std::string& propertyName) {
  std::string name = propertyName;
  name.erase(std::remove_if(name.begin(), name.end(), Unwanted), name.end());
  // A name of spaces alone is no name.
  if (name.find_first_not_of(' ') == std::string::npos) return kUntitled;
  return name + ".brm";
}

std::string ModelMailFileName(const std::string& modelFileName) {
  const std::string name = std::filesystem::path(modelFileName).filename().string();
  return name.empty() ? kUntitled : name;
}

}  // namespace brantor
