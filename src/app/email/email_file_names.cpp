/*
 * Turns a property name or a model path into an attachment's file name.
 */
#include "app/email/email_file_names.h"

#include <filesystem>

#include "core/runtime/file_name_text.h"

namespace brantor {

namespace {

constexpr const char* kUntitled = "Untitled.brm";

}  // namespace

std::string PropertyMailFileName(const std::string& propertyName) {
  const std::string name = FileNameText(propertyName);
  // The extension is added after the cleaning, which takes out full stops.
  return name.empty() ? kUntitled : name + ".brm";
}

std::string ModelMailFileName(const std::string& modelFileName) {
  // An empty path and one ending in a delimiter both give an empty name here.
  const std::string name = std::filesystem::path(modelFileName).filename().string();
  return name.empty() ? kUntitled : name;
}

}  // namespace brantor
