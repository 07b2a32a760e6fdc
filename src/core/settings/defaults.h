#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// The user's defaults for new DCF sheets and valuation settings ("Defaults.ini").
class VDefaults {
 public:
  explicit VDefaults(std::string fileName) : FileName(std::move(fileName)) {}

  static constexpr int kDefaultCashflowTerm = 5;
  static constexpr int kMaxCashflowTerm = 100;

  std::string FileName;
  // A new DCF sheet runs from today for this many years, 1 to kMaxCashflowTerm.
  int CashflowTerm = kDefaultCashflowTerm;
  TYPMethod YPMethod = TYPMethod::AnnuallyInArrears;
  bool UseNominalRate = false;

  void LoadFromFile();
  void SaveToFile() const;
};

}  // namespace brantor
