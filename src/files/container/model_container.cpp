/*
 * Decides from a file's name alone how the model is stored and what its zip entry is called,
 * without reading the content.
 */
#include "files/container/model_container.h"

#include <filesystem>

#include "core/runtime/text_compare.h"

namespace brantor {

namespace fs = std::filesystem;

bool IsZippedModelFile(const std::string& fileName) {
  return SameText(fs::path(fileName).extension().string(), ".brm");
}

std::string ModelEntryName(const std::string& fileName) {
  return fs::path(fileName).stem().string() + ".brx";
}

// Tidies by text only: "/a/../b.brm" becomes "/b.brm".
std::string FullFileName(const std::string& fileName) {
  std::error_code error;
  const fs::path full = fs::absolute(fileName, error);
  return error ? fileName : full.lexically_normal().string();
}

}  // namespace brantor
