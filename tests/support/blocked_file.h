#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace brantor::testing {

// A file that cannot even be looked at, and what a report of it must say. Permission denied is
// left out: tests may run as root, who is never refused.
struct BlockedFile {
  const char* what;
  std::filesystem::path file;  // the path the code is given
  std::filesystem::path made;  // what stands in its way: a link to itself, or a folder
  bool folder;
  std::string reason;  // words the report must contain
};

// The ways name in folder can be blocked; folderReason is how a folder in the file's place is
// reported.
inline std::vector<BlockedFile> BlockedFiles(const std::filesystem::path& folder,
                                             const std::string& name,
                                             const std::string& folderReason) {
  const std::filesystem::path file = folder / name;
  const std::filesystem::path loop = folder / "Loop";
  return {
      {"a link to itself", file, file, false, std::strerror(ELOOP)},
      {"a folder", file, file, true, folderReason},
      {"in a folder that links to itself", loop / name, loop, false, std::strerror(ELOOP)},
  };
}

// Puts the obstacle in place for its lifetime.
class Obstacle {
 public:
  explicit Obstacle(const BlockedFile& blocked) : made_(blocked.made) {
    if (blocked.folder) {
      std::filesystem::create_directory(made_);
    } else {
      std::filesystem::create_symlink(made_.filename(), made_);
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
