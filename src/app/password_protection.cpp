/*
 * Builds the texts shown when the model's password would not protect a saved file. Nothing is
 * saved or changed here: each function looks only at the file's name and, in one case, its
 * read-only state. The XML wording and the advice to save as ".brm" are shared.
 */
#include "app/password_protection.h"

#include <filesystem>

#include "files/container/model_container.h"
#include "files/container/model_file.h"

namespace brantor {

namespace {

constexpr const char* kWayToProtect =
    "To protect the model, save it with File > Save As... as an ORVANE Brantor File (*.brm)";

std::string Quoted(const std::string& fileName) {
  // Only the last path component is quoted: "/models/a.brx" becomes "a.brx" in quotation marks.
  return "\"" + std::filesystem::path(fileName).filename().string() + "\"";
}

std::string XMLFileText(const std::string& fileName) {
  return Quoted(fileName) + " is an XML model file, which a password cannot protect";
}

}  // namespace

std::string UnprotectedFileText(const VModelFile& file) {
  const std::string fileName = file.GetFileName();
  if (fileName.empty()) return {};
  // The type is tested before the read-only state, so a read-only XML file gets the advice that
  // also changes its type.
  if (!IsZippedModelFile(fileName))
    return XMLFileText(fileName) + ".\n\n" + kWayToProtect + ", then set its password.";
  if (file.ReadOnly())
    return Quoted(fileName) +
           " is read-only: no save goes into it, so a password would protect nothing.\n\n" +
           kWayToProtect + " under a new name, then set its password.";
  return {};
}

std::string PasswordLeftQuestion(const std::string& fileName, const std::string& protectedName) {
  return XMLFileText(fileName) + ": the model's password would be left out of it.\n\nSave it as " +
         Quoted(protectedName) + ", an ORVANE Brantor File (*.brm), which the password protects?";
}

const std::vector<std::string>& PasswordLeftChoices() {
  // A label's index is its TPasswordLeftChoice value, so 1 is SaveWithoutPassword; reorder both
  // together.
  static const std::vector<std::string> choices = {"Save Protected (*.brm)",
                                                   "Save Without Password", "Cancel"};
  return choices;
}

std::string CopyWithoutPasswordText(const VModelFile& file) {
  const std::string fileName = file.GetFileName();
  if (IsZippedModelFile(fileName))
    return "The copy was saved without a password: File > Set Password... protects it.";
  return "The copy was saved without a password: " + XMLFileText(fileName) + ". " + kWayToProtect +
         ", then set its password.";
}

}  // namespace brantor
