#include "core/runtime/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/runtime/error.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void RaiseSaveError(const std::string& fileName, int error) {
  RaiseError("Cannot save \"" + fileName + "\": " + std::strerror(error));
}

// The process umask, read without changing it (umask() can only be read by setting it, which
// would race with other threads creating files).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  return 022;
}

// mkstemp creates the file readable by its owner only; the saved file keeps the permissions the
// old one had (settings folders may be shared), or gets the usual ones when it is new.
mode_t ModeFor(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename is durable only once the folder's entry is on disk; some file systems cannot sync a
// folder, and the new content is in place by then anyway, so a failure here is not reported.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// "." + the file's name + "." + the six letters or digits mkstemp puts for the X's.
constexpr std::string_view kUniqueTail = "XXXXXX";

std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

bool IsLeftoverName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kUniqueTail.size() || !name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return std::ranges::all_of(name,
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

fs::path ResolveTarget(const std::string& fileName) {
  fs::path target(fileName);
  std::error_code error;
  if (fs::is_symlink(target, error)) {
    fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

fs::path FolderOf(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

void RemoveSaveLeftovers(const std::string& fileName) {
  const fs::path target = ResolveTarget(fileName);
  const std::string prefix = TemporaryPrefix(target);
  const auto settled = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(target), error)) {
    if (!IsLeftoverName(entry.path().filename().string(), prefix)) continue;
    std::error_code ignored;
    if (entry.is_symlink(ignored) || !entry.is_regular_file(ignored)) continue;
    const fs::file_time_type written = entry.last_write_time(ignored);
    if (!ignored && written < settled) fs::remove(entry.path(), ignored);
  }
}

void SaveFileAtomically(const std::string& fileName, std::string_view bytes) {
  RemoveSaveLeftovers(fileName);
  const fs::path target = ResolveTarget(fileName);
  const fs::path folder = FolderOf(target);
  std::string temporary = (folder / (TemporaryPrefix(target) + std::string(kUniqueTail))).string();

  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) RaiseSaveError(fileName, errno);
  const bool written =
      ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    RaiseSaveError(fileName, error);
  }
  SyncFolder(folder);
}

}  // namespace brantor
