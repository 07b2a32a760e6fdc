#pragma once

#include "core/runtime/bisect.h"
#include "engine/income/flat_income.h"

namespace brantor {

class VProgress;

// One search for the single rate, percent, between 0 and 1000 at which an income is worth a
// value, to within 1e-8 percent. The income is laid out in Layout at FirstRate, as the first
// trial readies it; the trials then value the layout alone.
class VRateSolve {
 public:
  explicit VRateSolve(double value);

  double FirstRate() const { return firstRate_; }
  VFlatIncome& Layout() { return layout_; }
  // Runs the trials over the laid-out income; the rate found, or 0 when there is none.
  double Run(VProgress& progress);
  // The rate the last trial tried: the layers are to be capitalised at it.
  double LastRate() const { return lastRate_; }

 private:
  VBisect bisect_;
  VFlatIncome layout_;
  double firstRate_;
  double lastRate_ = 0;
};

}  // namespace brantor
