#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// The user's defaults for new DCF sheets and valuation settings ("Defaults.ini").
class VDefaults {
 public:
  explicit VDefaults(std::string fileName) : FileName(std::move(fileName)) {}

  std::string FileName;
  // A new DCF sheet runs from today for this many years.
  int CashflowTerm = 5;
  TYPMethod YPMethod = TYPMethod::AnnuallyInArrears;
  bool UseNominalRate = false;

  void LoadFromFile();
  void SaveToFile() const;
};

}  // namespace brantor
