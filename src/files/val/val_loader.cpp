/*
 * Brings a ".val" file into the model. ImportValFile checks and opens the file and runs the
 * loader, whose LoadDocument splits the bytes into records that the reader from CreateReader then
 * works on, so the records must be filled first. Failures caught here are told through the
 * notifier and returned as false.
 */
#include "files/val/val_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "files/val/val_reader.h"

namespace brantor {

VValLoader::VValLoader(VProgress& progress, std::string fileName)
    : VLoader(progress), fileName_(std::move(fileName)) {}

bool VValLoader::LoadDocument(std::istream& stream) {
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  if (ReadValRecords(bytes, records_)) return true;
  Notifier().Error("Unable to read file \"" + fileName_ + "\"");
  return false;
}

std::unique_ptr<VReader> VValLoader::CreateReader() {
  return std::make_unique<VValReader>(records_);
}

bool ImportValFile(const std::string& fileName, VData& data, VProgress& progress) {
  std::error_code error;
  // With the error code passed in, a failed lookup counts as not found instead of throwing.
  if (!std::filesystem::is_regular_file(fileName, error)) {
    Notifier().Error("File \"" + fileName + "\" not found");
    return false;
  }
  std::ifstream stream(fileName, std::ios::binary);
  if (!stream) {
    Notifier().Error("Cannot open file \"" + fileName + "\"");
    return false;
  }
  try {
    return VValLoader(progress, fileName).Load(stream, data);
  } catch (const EVError& e) {
    // The loader has emptied the model rather than leave part of the file in it.
    Notifier().Error(std::string(e.what()) + " in file \"" + fileName + "\"");
    return false;
  }
}

}  // namespace brantor
