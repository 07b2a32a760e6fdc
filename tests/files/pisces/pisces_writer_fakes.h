#pragma once

// What the PISCES writer tests put in place of the engine, the identity source and the user.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"

namespace brantor::pisces_test {

// Preset figures: the writer writes what the property already holds. A property named "Broken"
// cannot be valued.
class PresetFigures : public VPISCESFigures {
 public:
  void Update(VProperty& property, const VModelOptions&) override {
    if (property.Name == "Broken") RaiseError("no rents");
  }
};

// "ID1", "ID2" and so on, so a written file is reproducible.
class CountedIdentities : public VPISCESIdentities {
 public:
  std::string NewID() override { return "ID" + std::to_string(++count_); }

 private:
  int count_ = 0;
};

class CancelAfterFirst : public VSilentProgress {
 public:
  void Step() override { cancelled_ = true; }
  bool Cancelled() override { return cancelled_; }

 private:
  bool cancelled_ = false;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace brantor::pisces_test
