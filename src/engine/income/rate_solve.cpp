#include "engine/income/rate_solve.h"

#include "core/runtime/progress.h"

namespace brantor {

namespace {

// The search brackets every rate a valuation may sensibly give, in percent, and finds the rate
// to 1e-8 percent whatever the size of the income.
constexpr int kSolveIterations = 50;
constexpr double kLowestRate = 0;
constexpr double kHighestRate = 1000;
constexpr double kRatePrecision = 1e-8;

}  // namespace

VRateSolve::VRateSolve(double value) {
  bisect_.SetTolerance(0);
  bisect_.SetPrecision(kRatePrecision);
  bisect_.Start(kSolveIterations, value, kLowestRate, kHighestRate);
  firstRate_ = bisect_.GetMid();
}

double VRateSolve::Run(VProgress& progress) {
  // The bracket never lets a trial rate reach 0, which would mean each layer's own rates.
  double trialValue = 0;
  for (int trial = 0; bisect_.State() == VBisect::TState::Running; ++trial) {
    lastRate_ = bisect_.GetMid();
    // Layers that differed only in their rates repeat each other once the first trial has given
    // them all one rate, and are merged from the second trial on, as a capitalisation merges
    // them.
    if (trial == 1) layout_.Remerge();
    trialValue = layout_.Capitalise(lastRate_);
    bisect_.Step(trialValue);
    progress.Refresh();
  }
  // An income worth nothing matches a value of nothing at every rate: that is no yield.
  const bool solved = bisect_.State() == VBisect::TState::Converged && trialValue > 0;
  return solved ? bisect_.GetMid() : 0;
}

}  // namespace brantor
