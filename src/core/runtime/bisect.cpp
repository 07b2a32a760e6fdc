#include "core/runtime/bisect.h"

#include <cmath>

namespace brantor {

void VBisect::Start(int maxIterations, double target, double low, double high) {
  maxIterations_ = maxIterations;
  target_ = target;
  low_ = low;
  high_ = high;
  count_ = 0;
  lowCrossed_ = false;
  highCrossed_ = false;
  state_ = TState::Running;
}

void VBisect::Step(double value) {
  if (state_ != TState::Running) return;
  if (count_ > maxIterations_) {
    state_ = TState::LimitPassed;
    return;
  }
  // Only values above 0 count as close enough (a discounted sum just below zero is not a
  // root), but an exact hit is the root whatever its sign.
  if (value == target_ || (std::fabs(value - target_) <= tolerance_ && value > 0)) {
    state_ = TState::Converged;
    return;
  }
  const bool above = value > target_;
  const bool below = value < target_;
  // The root lies between the midpoint and the bound on its side, no further away than half
  // the bracket, once that bound is known to lie across the target.
  const bool bracketed = (above && highCrossed_) || (below && lowCrossed_);
  if (precision_ > 0 && bracketed && (high_ - low_) / 2 <= precision_) {
    state_ = TState::Converged;
    return;
  }
  const double mid = GetMid();
  if (above) {
    low_ = mid;
    lowCrossed_ = true;
  } else if (below) {
    high_ = mid;
    highCrossed_ = true;
  }
  ++count_;
}

}  // namespace brantor
