#pragma once

// What the PISCES writer tests put in place of the engine and the identity source, and how they
// read a written file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/model/investment/property.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"

namespace brantor::pisces_test {

// Preset figures: the writer writes what the property already holds.
class PresetFigures : public VPISCESFigures {
 public:
  void Update(VProperty&, const VModelOptions&) override {}
};

// "ID1", "ID2" and so on, so a written file is reproducible.
class CountedIdentities : public VPISCESIdentities {
 public:
  std::string NewID() override { return "ID" + std::to_string(++count_); }

 private:
  int count_ = 0;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace brantor::pisces_test
