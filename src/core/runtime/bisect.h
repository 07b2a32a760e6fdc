#pragma once

#include <cstdint>

namespace brantor {

// A bisection root finder driven by its caller: the caller evaluates the function at GetMid and
// reports the value with Step until State leaves Running. It assumes a falling function (a
// discounted sum falls as the rate rises). The answer is the last midpoint, not an interpolated
// root: the figures reported everywhere depend on this exact sequence of trials.
class VBisect {
 public:
  enum class TState : std::uint8_t { Running = 0, Converged = 1, LimitPassed = 2 };

  // Clears the step count and the state; the tolerance and the precision are kept.
  void Start(int maxIterations, double target, double low, double high);
  double GetMid() const { return (low_ + high_) / 2; }
  // Reports f(GetMid()). Converged when the value equals the target, or lies within the
  // tolerance of it and above 0, or when the midpoint is known to lie within the precision of
  // a root; LimitPassed once more than MaxIterations steps were taken.
  void Step(double value);

  TState State() const { return state_; }
  int Count() const { return count_; }
  int MaxIterations() const { return maxIterations_; }
  double Target() const { return target_; }
  double Low() const { return low_; }
  double High() const { return high_; }
  // How close in value counts as a root; 0 leaves only an exact hit.
  double Tolerance() const { return tolerance_; }
  void SetTolerance(double tolerance) { tolerance_ = tolerance; }
  // How close in the argument the answer must be to a root; 0 never stops on it. A root only
  // counts as bracketed once the bound beyond it has had a value on the far side of the target,
  // so a target the function never crosses still passes the limit.
  double Precision() const { return precision_; }
  void SetPrecision(double precision) { precision_ = precision; }

 private:
  int count_ = 0;
  int maxIterations_ = 0;
  double target_ = 0;
  double low_ = 0;
  double high_ = 0;
  double tolerance_ = 0.5;
  double precision_ = 0;
  bool lowCrossed_ = false;
  bool highCrossed_ = false;
  TState state_ = TState::Running;
};

}  // namespace brantor
