#pragma once

// What the PISCES writer tests put in place of the engine and the identity source, and how they
// read a written file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"

namespace brantor::pisces_test {

// Preset figures: the writer writes what the property already holds. A property named "Broken"
// fails, as one whose valuation cannot be worked out.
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

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Checked by xmllint where the machine has it.
inline void ExpectWellFormed(const std::filesystem::path& path) {
  static const bool installed = std::system("command -v xmllint >/dev/null 2>&1") == 0;
  if (!installed) return;
  const std::string command = "xmllint --noout '" + path.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << path;
}

}  // namespace brantor::pisces_test
