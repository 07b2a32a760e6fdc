/*
 * Opens a model file, locks it and reads it through one descriptor kept as long as the VHeldFile
 * lives. The lock belongs to the opened file and not to its name, so once a save has put another
 * file under the name, Reacquire must lock that one.
 */
#include "files/container/held_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/runtime/error.h"
#include "files/container/model_container.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void RaiseOpenError(const std::string& fileName, const std::string& reason) {
  RaiseError("Cannot open \"" + fileName + "\": " + reason + ".");
}

// The descriptor of fileName, opened and locked; raises naming the file.
int OpenLocked(const std::string& fileName, bool readOnly) {
  // Non-blocking, so that a named pipe in the file's place cannot hold the program up.
  const int fd = ::open(fileName.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) RaiseError("File \"" + fileName + "\" not found");
    RaiseOpenError(fileName, std::strerror(errno));
  }
  struct stat info {};
  // Asks the descriptor and not the name, so the file checked is the very one opened.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    RaiseOpenError(fileName, "it is not a regular file");
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before the close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    RaiseOpenError(fileName, error == EWOULDBLOCK ? "the file is in use by another program"
                                                  : std::strerror(error));
  }
  return fd;
}

// Resolves links and relative parts, also for a name that does not exist yet, so that two
// spellings of one file compare equal.
fs::path Canonical(const std::string& fileName) {
  std::error_code error;
  fs::path path = fs::weakly_canonical(fs::absolute(fileName), error);
  return error ? fs::path(fileName) : path;
}

}  // namespace

bool IsReadOnlyFile(const std::string& fileName) {
  struct stat info {};
  // A name that cannot be examined counts as writable; for a missing file, OpenLocked then raises
  // "not found".
  if (::stat(fileName.c_str(), &info) != 0) return false;
  return (info.st_mode & 0222) == 0 || ::access(fileName.c_str(), W_OK) != 0;
}

// Members are initialised in the order the class declares them: fd_ needs the other two, so it
// must stay declared last.
VHeldFile::VHeldFile(const std::string& fileName)
    : fileName_(FullFileName(fileName)),
      readOnly_(IsReadOnlyFile(fileName_)),
      fd_(OpenLocked(fileName_, readOnly_)) {}

VHeldFile::~VHeldFile() {
  ::close(fd_);
}

bool VHeldFile::Names(const std::string& fileName) const {
  return Canonical(fileName) == Canonical(fileName_);
}

std::string VHeldFile::ReadAll() const {
  std::string bytes;
  char buffer[64 * 1024];
  // Reads at an explicit offset, leaving the descriptor's own position alone, so every call starts
  // from the beginning.
  for (off_t at = 0;;) {
    const ssize_t read = ::pread(fd_, buffer, sizeof buffer, at);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) RaiseError("Cannot read \"" + fileName_ + "\": " + std::strerror(errno) + ".");
    if (read == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(read));
    at += read;
  }
}

void VHeldFile::Reacquire() {
  // Opened before the old descriptor is closed, so a raise leaves fd_ valid and locked.
  const int fd = OpenLocked(fileName_, readOnly_);
  ::close(fd_);
  fd_ = fd;
}

}  // namespace brantor
