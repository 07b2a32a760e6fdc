/*
 * Reads the workbook to import, passing .xls and .ods files through LibreOffice first.
 * ReadImportWorkbook chooses by extension; ConvertAndRead checks that the converter is installed,
 * runs it into a temporary folder and reads the .xlsx it leaves there. The call blocks until the
 * converter ends, and the folder is removed on success and failure alike.
 */
#include "sheets/import/workbook_conversion.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "sheets/xlsx/workbook_reader.h"

// Declared here because POSIX leaves that to the program; it passes the current environment on to
// the child.
extern char** environ;

namespace brantor {

namespace {

constexpr const char* kConverter = "soffice";

// Walks PATH ahead of the launch so that a missing converter gets its own message, distinct from a
// failed conversion.
bool IsOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view folders = path;
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::filesystem::path folder(std::string(folders.substr(0, colon)));
    if (!folder.empty() && ::access((folder / program).c_str(), X_OK) == 0) return true;
    // The last folder has no colon after it; substr has already taken it whole.
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return false;
}

// A fresh folder of its own, removed with everything in it when the conversion is done.
class ConversionFolder {
 public:
  ConversionFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brantor-import-XXXXXX");
    // mkdtemp writes the final name over the X's, hence the writable string and the copy into
    // path_ afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) RaiseError("Cannot make a folder to convert in");
    path_ = pattern;
  }
  ~ConversionFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  ConversionFolder(const ConversionFolder&) = delete;
  ConversionFolder& operator=(const ConversionFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Gives the program's exit status, or -1 when it cannot be started, cannot be waited for or ends
// by a signal.
int Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers refer to the strings in arguments, which must stay unchanged until the spawn. No
  // shell is involved, so a file name with spaces remains one argument.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Workbook ConvertAndRead(const std::string& fileName) {
  const std::string kind = std::filesystem::path(fileName).extension().string();
  if (!IsOnPath(kConverter)) {
    RaiseError("Workbooks of the kind \"" + kind +
               "\" are read only when LibreOffice is installed. Save \"" + fileName +
               "\" as an .xlsx workbook and import that.");
  }
  const ConversionFolder folder;
  // A profile of its own, so that a LibreOffice the user has open does not take the job.
  const std::string profile =
      "-env:UserInstallation=file://" + (folder.Path() / "profile").string();
  const int status = Run({kConverter, profile, "--headless", "--convert-to", "xlsx", "--outdir",
                          folder.Path().string(), fileName});
  // The output keeps the source's base name: "rents.xls" is looked for as "rents.xlsx" in the
  // folder.
  const std::filesystem::path converted =
      folder.Path() / std::filesystem::path(fileName).filename().replace_extension(".xlsx");
  // A zero status alone is not enough; the file must be there too.
  if (status != 0 || !std::filesystem::exists(converted)) {
    RaiseError("LibreOffice could not convert \"" + fileName + "\" to an .xlsx workbook");
  }
  // The workbook is read before folder goes out of scope and deletes the file.
  return ReadWorkbookFile(converted.string());
}

}  // namespace

bool NeedsConversion(const std::string& fileName) {
  // Judged by the name alone, ignoring case; the contents are not looked at.
  const std::string kind = std::filesystem::path(fileName).extension().string();
  return SameText(kind, ".xls") || SameText(kind, ".ods");
}

Workbook ReadImportWorkbook(const std::string& fileName) {
  if (NeedsConversion(fileName)) return ConvertAndRead(fileName);
  return ReadWorkbookFile(fileName);
}

}  // namespace brantor
