/*
 * Reads a data file into a fresh portfolio of its own, replacing the previous one before the path
 * is even checked. After a failure the file therefore holds a new portfolio that the caller still
 * has to free.
 */
#include "files/datasources/data_file_load.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/model/data_source/data_file.h"
#include "core/model/data_source/error_log.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"

namespace brantor {

// A relative name such as "sub/a.xml" counts as having a folder and is not joined to folder.
std::string ResolveDataFileName(const std::string& fileName, const std::string& folder) {
  // Names may have been entered on another system, with its own delimiter.
  const bool hasFolder = fileName.find_first_of("/\\") != std::string::npos;
  return hasFolder ? fileName : folder + fileName;
}

bool LoadDataFile(VDataFile& file, const std::string& folder, VErrorLog& errorLog) {
  file.FreePortfolio();
  file.Portfolio = std::make_unique<VPortfolio>();
  const std::string path = ResolveDataFileName(file.FileName, folder);
  // With an error code given, a path that cannot be examined is reported as not found instead of
  // throwing.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    errorLog.AddError("ERROR: File " + path + " not found.");
    file.Status = TDataFileStatus::NotFound;
    return false;
  }
  std::ifstream stream(path, std::ios::binary);
  VSilentProgress progress;
  VPISCESLoader loader(progress, path, CreatePISCESReader);
  loader.Password = file.Password;
  const bool loaded = loader.LoadPortfolio(stream, *file.Portfolio);
  file.Status = loader.BadPasswordFlag ? TDataFileStatus::BadPassword : TDataFileStatus::OK;
  return loaded;
}

}  // namespace brantor
