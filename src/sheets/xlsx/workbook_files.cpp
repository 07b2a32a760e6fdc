#include "sheets/xlsx/workbook_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/settings/paths.h"
#include "sheets/xlsx/workbook_writer.h"

namespace brantor {

namespace {

constexpr const char* kExtension = ".xlsx";

// A temporary file that goes when it is no longer needed.
class ScratchFile {
 public:
  explicit ScratchFile(const VPaths& paths) : name_(paths.MakeTempFileName(kExtension)) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(name_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Name() const { return name_; }
  // The whole file, which the program itself has just written: a workbook may be larger than
  // the files the general reader takes.
  std::string Bytes() const {
    std::ifstream file(name_, std::ios::binary);
    if (!file) RaiseError("Cannot read back \"" + name_ + "\"");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::string name_;
};

}  // namespace

void SaveWorkbook(const Workbook& workbook, const std::string& fileName, const VPaths& paths) {
  // The library writes only to a named file: the workbook is written in the temporary folder,
  // then saved over fileName by the one safe save.
  const ScratchFile scratch(paths);
  WriteWorkbookFile(workbook, scratch.Name());
  SaveFileAtomically(fileName, scratch.Bytes());
}

std::string WriteTemporaryWorkbook(const Workbook& workbook, const VPaths& paths) {
  const std::string fileName = paths.MakeTempFileName(kExtension);
  try {
    WriteWorkbookFile(workbook, fileName);
  } catch (const EVError&) {
    std::error_code ignored;
    std::filesystem::remove(fileName, ignored);
    throw;
  }
  return fileName;
}

}  // namespace brantor
