/*
 * Holds the spreadsheet-export settings as plain values, whose initialisers also define the state
 * that clearing them restores.
 */
#pragma once

#include <string>

#include "core/runtime/date_time.h"

namespace brantor {

// The model's spreadsheet-export settings.
struct VExcelOptions {
  void Clear() { *this = VExcelOptions(); }

  std::string FileName;
  TDateTime StartDate = kEmptyDate;
  TDateTime ExitDate = kEmptyDate;
  int Interval = 0;
  bool Projections = false;
  bool SelectedProperty = false;
};

}  // namespace brantor
