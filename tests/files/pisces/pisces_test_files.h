/*
 * Feeds PISCES text to the loader from memory and gathers what it reports. Fixture reads a whole
 * file into a string, which Load streams into a model while a Lines handler writes each message to
 * the caller's vector.
 */
#pragma once

// Loading the checked-in PISCES files the reader tests import.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/imported_property.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"

namespace brantor::pisces_test {

// The file under the test data's pisces folder.
inline std::string Fixture(const std::string& name) {
  // The environment variable, when set, wins over the folder compiled in. A file that can't be
  // opened gives an empty string, not an error.
  const char* root = std::getenv("BRANTOR_TEST_DATA");
  std::ifstream file(std::filesystem::path(root != nullptr ? root : BRANTOR_TEST_DATA_DIR) /
                     "pisces" / name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Errors and warnings share one list in order of arrival. The vector is held by reference, so it
// must outlive the loader that owns the handler.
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

using testing::ExpectValuesAndCashFlows;

}  // namespace brantor::pisces_test
