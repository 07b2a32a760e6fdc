#pragma once

#include <string>

namespace brantor {

// The installation's settings kept in "Brantor.ini".
class VSystemSettings {
 public:
  explicit VSystemSettings(std::string fileName) : FileName(std::move(fileName)) {}

  bool Designer = false;
  std::string LogoFileName;
  // Colours with red in the low byte.
  int GradientStartColour = 16777215;
  int GradientEndColour = 12639424;
  std::string FileName;
  bool GlobalUserPaths = false;

  // A missing file gives the defaults; an unreadable one too, reported through the notifier.
  void LoadFromFile();
  void SaveToFile() const;
};

// Calculation switches of the running program; not stored.
struct VCalcSettings {
  bool ConvertInitialYield = true;
};

// Flags of the running program; not stored.
struct VRuntimeSettings {
  bool PortfolioCalculation = false;
};

}  // namespace brantor
