// Every test process runs in a fresh home, so that code reaching the installation's settings
// (the options singleton, its folders and files) never reads or writes the developer's own.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/temp_folder.h"

namespace brantor::testing {
namespace {

class IsolatedHome : public ::testing::Environment {
 public:
  void SetUp() override {
    home_ = std::make_unique<TempFolder>();
    const auto set = [this](const char* variable, const char* folder) {
      const std::filesystem::path path = home_->Path() / folder;
      std::filesystem::create_directories(path);
      ::setenv(variable, path.c_str(), 1);
    };
    set("HOME", "home");
    set("XDG_CONFIG_HOME", "config");
    set("XDG_DATA_HOME", "data");
    set("XDG_DOCUMENTS_DIR", "documents");
    set("TMPDIR", "tmp");
  }
  void TearDown() override { home_.reset(); }

 private:
  std::unique_ptr<TempFolder> home_;
};

[[maybe_unused]] ::testing::Environment* const kIsolatedHome =
    ::testing::AddGlobalTestEnvironment(new IsolatedHome);

}  // namespace
}  // namespace brantor::testing
