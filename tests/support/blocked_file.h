#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace brantor::testing {

// A file that cannot even be looked at, and what a report of it must say. Permission denied is
// left out: tests may run as root, who is never refused.
struct BlockedFile {
  enum class TKind { SelfLink, Folder, Pipe };

  const char* what;
  std::filesystem::path file;  // the path the code is given
  std::filesystem::path made;  // what stands in its way
  TKind kind;
  std::string reason;  // words the report must contain
};

// The ways name in folder can be blocked; irregularReason is how a folder or a named pipe in the
// file's place is reported. A pipe with no writer would hold up a reader that waits on it.
inline std::vector<BlockedFile> BlockedFiles(const std::filesystem::path& folder,
                                             const std::string& name,
                                             const std::string& irregularReason) {
  using enum BlockedFile::TKind;
  const std::filesystem::path file = folder / name;
  const std::filesystem::path loop = folder / "Loop";
  return {
      {"a link to itself", file, file, SelfLink, std::strerror(ELOOP)},
      {"a folder", file, file, Folder, irregularReason},
      {"a named pipe", file, file, Pipe, irregularReason},
      {"in a folder that links to itself", loop / name, loop, SelfLink, std::strerror(ELOOP)},
  };
}

// Puts the obstacle in place for its lifetime.
class Obstacle {
 public:
  explicit Obstacle(const BlockedFile& blocked) : made_(blocked.made) {
    switch (blocked.kind) {
      case BlockedFile::TKind::SelfLink:
        std::filesystem::create_symlink(made_.filename(), made_);
        break;
      case BlockedFile::TKind::Folder:
        std::filesystem::create_directory(made_);
        break;
      case BlockedFile::TKind::Pipe:
        if (::mkfifo(made_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << made_;
        break;
    }
  }
  ~Obstacle() {
    std::error_code ignored;
    std::filesystem::remove(made_, ignored);
  }
  Obstacle(const Obstacle&) = delete;
  Obstacle& operator=(const Obstacle&) = delete;

 private:
  std::filesystem::path made_;
};

// One report, naming the file and why it could not be read.
inline void ExpectReported(const std::vector<std::string>& errors, const BlockedFile& blocked) {
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(blocked.file.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(blocked.reason), std::string::npos) << errors[0];
}

}  // namespace brantor::testing
