#include "sheets/xlsx/workbook_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/file_name_text.h"
#include "core/runtime/job_folder.h"
#include "core/settings/paths.h"
#include "sheets/xlsx/workbook_writer.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

// Every workbook the program writes for itself is written in a folder of this kind, so that
// those of a program killed at work, and those shown long ago, go as the folders age.
constexpr std::string_view kFolderKind = "Workbook";

// A folder of its own in the temporary folder that goes, with the workbook in it, when it is no
// longer needed.
class ScratchFolder {
 public:
  explicit ScratchFolder(const VPaths& paths)
      : folder_(MakeJobFolder(paths.TempPath, kFolderKind, fs::file_time_type::clock::now())) {}
  ~ScratchFolder() {
    if (kept_) return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string PathOf(const std::string& name) const { return folder_ + name; }
  void Keep() { kept_ = true; }

 private:
  std::string folder_;  // ends with a delimiter
  bool kept_ = false;
};

// The whole file, which the program itself has just written: a workbook may be larger than the
// files the general reader takes.
std::string BytesOf(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) RaiseError("Cannot read back \"" + fileName + "\"");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The writer keeps the permissions of a file it writes over: this one is the user's alone.
void CreatePrivateFile(const std::string& fileName) {
  const int descriptor = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) RaiseError("Cannot create \"" + fileName + "\"");
  ::close(descriptor);
}

}  // namespace

void SaveWorkbook(const Workbook& workbook, const std::string& fileName, const VPaths& paths) {
  // The library writes only to a named file: the workbook is written in the temporary folder,
  // then saved over fileName by the one safe save.
  const ScratchFolder scratch(paths);
  const std::string written = scratch.PathOf("Saved.xlsx");
  WriteWorkbookFile(workbook, written);
  SaveFileAtomically(fileName, BytesOf(written));
}

std::string WriteShownWorkbook(const Workbook& workbook, const std::string& title,
                               const VPaths& paths) {
  ScratchFolder folder(paths);
  const std::string name = FileNameText(title);
  const std::string fileName = folder.PathOf((name.empty() ? "Workbook" : name) + ".xlsx");
  CreatePrivateFile(fileName);
  WriteWorkbookFile(workbook, fileName);
  folder.Keep();
  return fileName;
}

}  // namespace brantor
