/*
 * Reads a file through a single descriptor, so that the checks of kind and size apply to the very
 * file that is read. An error text set at one step keeps the later ones from running and empties
 * the result.
 */
#include "core/runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brantor {

namespace {

// A settings or exchange-rate file this large is not one the system wrote.
constexpr off_t kMaximumFileSize = 64 * 1024 * 1024;

}  // namespace

VFileBytes ReadRegularFile(const std::string& fileName) {
  VFileBytes file;
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A file that is there but may not be opened counts as existing, with an error.
    file.Exists = errno != ENOENT;
    if (file.Exists) file.Error = std::strerror(errno);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.Error = "not a regular file";
  } else if (info.st_size > kMaximumFileSize) {
    file.Error = "the file is too large";
  }
  char buffer[65536];
  while (file.Error.empty()) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count > 0) {
      file.Bytes.append(buffer, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      // A read interrupted by a signal (EINTR) is simply tried again.
      file.Error = std::strerror(errno);
    }
  }
  ::close(fd);
  // Content read before a failure is dropped, so callers never get half a file.
  if (!file.Error.empty()) file.Bytes.clear();
  return file;
}

}  // namespace brantor
