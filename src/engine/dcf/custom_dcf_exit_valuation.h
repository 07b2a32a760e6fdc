#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VProgress;
class VValuation;

// Values an investment at the end of its cash flow.
class VCustomDCFExitValuation {
 public:
  VCustomDCFExitValuation() = default;
  virtual ~VCustomDCFExitValuation() = default;
  VCustomDCFExitValuation(const VCustomDCFExitValuation&) = delete;
  VCustomDCFExitValuation& operator=(const VCustomDCFExitValuation&) = delete;

  // Fills valuation with the investment's exit valuation at date.
  virtual void Calculate(VValuation& valuation, VProgress& progress, TDateTime date) = 0;
};

}  // namespace brantor
