#include "core/runtime/bisect.h"

#include <cmath>

namespace brantor {

void VBisect::Start(int maxIterations, double target, double low, double high) {
  maxIterations_ = maxIterations;
  target_ = target;
  low_ = low;
  high_ = high;
  count_ = 0;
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
  const double mid = GetMid();
  if (value > target_) {
    low_ = mid;
  } else if (value < target_) {
    high_ = mid;
  }
  ++count_;
}

}  // namespace brantor
