#pragma once

#include <cstdint>

#include "core/runtime/date_time.h"

namespace brantor {

// What an investment keeps of its discounted cash flow from its creation, in its file and
// between builds: the term, the column length, the rates (percent, 6.5 is 6.5 %), what the sheet
// shows, and the results of the last complete build.
struct VDCFSettings {
  // From today for the default cash-flow term, in yearly columns.
  static VDCFSettings FromToday();

  TDateTime StartDate;
  TDateTime ExitDate;
  std::int32_t Interval = 12;  // months per period column
  std::int32_t CalcInterval = 0;
  double DiscountRate = 0;
  double NPV = 0;
  double TrueNPV = 0;
  double IRR = 0;
  double TrueIRR = 0;
  double FinanceRate = 0;
  double ReinvestRate = 0;
  double CompoundedInflows = 0;
  double DiscountedOutflows = 0;
  double MIRR = 0;
  std::int32_t LevelOfDetail = 1;  // rows of a higher level are hidden
  bool CalcRentalValue = false;
  bool CalcRentalRate = false;
  bool CalcZoneARate = false;
};

}  // namespace brantor
