#include "app/password_protection.h"

#include <filesystem>

#include "files/container/model_container.h"
#include "files/container/model_file.h"

namespace brantor {

namespace {

constexpr const char* kWayToProtect =
    "To protect the model, save it with File > Save As... as an ORVANE Brantor File (*.brm)";

}  // namespace

std::string UnprotectedFileText(const VModelFile& file) {
  const std::string fileName = file.GetFileName();
  if (fileName.empty()) return {};
  const std::string quoted = "\"" + std::filesystem::path(fileName).filename().string() + "\"";
  if (!IsZippedModelFile(fileName))
    return quoted + " is an XML model file, which a password cannot protect.\n\n" + kWayToProtect +
           ", then set its password.";
  if (file.ReadOnly())
    return quoted +
           " is read-only: no save goes into it, so a password would protect nothing.\n\n" +
           kWayToProtect + " under a new name, then set its password.";
  return {};
}

}  // namespace brantor
