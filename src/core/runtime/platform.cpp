/*
 * Follows the kernel's link to the running program; a link that cannot be read gives an empty
 * string, not an exception.
 */
#include "core/runtime/platform.h"

#include <filesystem>

namespace brantor {

std::string GetExeFileName() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace brantor
