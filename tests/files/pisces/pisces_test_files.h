#pragma once

// Loading the checked-in PISCES files the reader tests import.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"

namespace brantor::pisces_test {

// The file under tests/data/pisces, found from wherever the tests run inside the source tree.
inline std::string Fixture(const std::string& name) {
  const std::filesystem::path relative = std::filesystem::path("tests/data/pisces") / name;
  std::filesystem::path folder = std::filesystem::current_path();
  while (!std::filesystem::exists(folder / relative) && folder.has_relative_path()) {
    folder = folder.parent_path();
  }
  std::ifstream file(folder / relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class Lines : public VPISCESLoadHandler {
 public:
  explicit Lines(std::vector<std::string>& lines) : lines_(lines) {}
  void Clear() override { lines_.clear(); }
  void AddError(const std::string& text) override { lines_.push_back(text); }
  void AddWarning(const std::string& text) override { lines_.push_back(text); }

 private:
  std::vector<std::string>& lines_;
};

inline bool Load(const std::string& text, VData& data, std::vector<std::string>& lines) {
  VSilentProgress progress;
  VPISCESLoader loader(progress, "x.pie", CreatePISCESReader, std::make_unique<Lines>(lines));
  std::istringstream stream(text);
  return loader.Load(stream, data);
}

}  // namespace brantor::pisces_test
