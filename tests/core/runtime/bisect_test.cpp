#include "core/runtime/bisect.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brantor {
namespace {

using State = VBisect::TState;

// The caller's loop: evaluate at the midpoint and report until the solver stops.
double Solve(VBisect& bisect, const std::function<double(double)>& f) {
  double x = 0;
  while (bisect.State() == State::Running) {
    x = bisect.GetMid();
    bisect.Step(f(x));
  }
  return x;
}

double FallingLine(double x) {
  return 100 - 10 * x;
}

TEST(BisectTest, NewSolverHasHalfUnitToleranceAndNoPrecision) {
  const VBisect bisect;
  EXPECT_EQ(bisect.Tolerance(), 0.5);
  EXPECT_EQ(bisect.Precision(), 0);
  EXPECT_EQ(bisect.Count(), 0);
  EXPECT_EQ(bisect.State(), State::Running);
}

// Midpoints 500, 250, ... 10.009765625 (value -0.0977: close, but not above 0, so the search
// goes on) ... 9.979248046875 (value 0.2075).
TEST(BisectTest, ConvergesAtFirstMidpointWithinToleranceAboveZero) {
  VBisect bisect;
  bisect.Start(50, 0, 0, 1000);
  EXPECT_EQ(bisect.GetMid(), 500);
  bisect.Step(FallingLine(500));
  EXPECT_EQ(bisect.Low(), 0);
  EXPECT_EQ(bisect.High(), 500);

  bisect.Start(50, 0, 0, 1000);
  EXPECT_EQ(Solve(bisect, FallingLine), 9.979248046875);
  EXPECT_EQ(bisect.State(), State::Converged);
  EXPECT_EQ(bisect.Count(), 14);
  EXPECT_EQ(bisect.GetMid(), 9.979248046875);
}

TEST(BisectTest, PassesLimitAfterMaxIterationsPlusOneSteps) {
  VBisect bisect;
  bisect.Start(50, 0, 0, 1000);
  int calls = 0;
  Solve(bisect, [&calls](double) {
    ++calls;
    return 5.0;
  });
  EXPECT_EQ(bisect.State(), State::LimitPassed);
  EXPECT_EQ(bisect.Count(), 51);
  EXPECT_EQ(calls, 52);
}

TEST(BisectTest, ExactHitConvergesWhateverItsSign) {
  struct Case {
    double target;
    double high;
  };
  // First midpoints 10 (value 0) and 10.5 (value -5).
  for (const Case& c : std::vector<Case>{{0, 20}, {-5, 21}}) {
    VBisect bisect;
    bisect.Start(50, c.target, 0, c.high);
    EXPECT_EQ(Solve(bisect, FallingLine), c.high / 2) << c.target;
    EXPECT_EQ(bisect.State(), State::Converged) << c.target;
    EXPECT_EQ(bisect.Count(), 0) << c.target;
  }
}

TEST(BisectTest, StepMovesTheBoundOnTheSideOfTheValue) {
  struct Case {
    double value;
    State state;
    double low;
    double high;
    int count;
  };
  const std::vector<Case> cases = {
      {3.0, State::Running, 5, 10, 1},     // above the target: the root lies higher
      {-3.0, State::Running, 0, 5, 1},     // below: the root lies lower
      {-0.25, State::Running, 0, 5, 1},    // within the tolerance but below zero
      {0.25, State::Converged, 0, 10, 0},  // within the tolerance and above zero
      {0.5, State::Converged, 0, 10, 0},   // the tolerance is inclusive
  };
  for (const Case& c : cases) {
    VBisect bisect;
    bisect.Start(50, 0, 0, 10);
    bisect.Step(c.value);
    EXPECT_EQ(bisect.State(), c.state) << c.value;
    EXPECT_EQ(bisect.Low(), c.low) << c.value;
    EXPECT_EQ(bisect.High(), c.high) << c.value;
    EXPECT_EQ(bisect.Count(), c.count) << c.value;
  }
}

TEST(BisectTest, StepAfterTheEndChangesNothing) {
  VBisect converged;
  converged.Start(50, 0, 0, 20);
  converged.Step(0);
  VBisect limited;
  limited.Start(0, 0, 0, 20);
  limited.Step(7);
  limited.Step(7);
  ASSERT_EQ(limited.State(), State::LimitPassed);
  ASSERT_EQ(limited.Count(), 1);
  for (VBisect* bisect : {&converged, &limited}) {
    const State state = bisect->State();
    const double low = bisect->Low();
    const double high = bisect->High();
    const int count = bisect->Count();
    bisect->Step(-3);
    EXPECT_EQ(bisect->State(), state);
    EXPECT_EQ(bisect->Low(), low);
    EXPECT_EQ(bisect->High(), high);
    EXPECT_EQ(bisect->Count(), count);
  }
}

TEST(BisectTest, StartKeepsAChangedTolerance) {
  VBisect bisect;
  bisect.SetTolerance(0.0001);
  bisect.Start(50, 0, 0, 1000);
  const double x = Solve(bisect, FallingLine);
  EXPECT_EQ(bisect.Tolerance(), 0.0001);
  EXPECT_EQ(bisect.State(), State::Converged);
  EXPECT_GT(FallingLine(x), 0);
  EXPECT_LE(FallingLine(x), 0.0001);
}

// With no tolerance in value, the search stops at the first midpoint known to lie within the
// precision of the root: the half-bracket 1000 / 2^(count + 1) first falls to 1e-9 at count 39.
TEST(BisectTest, StopsOnThePrecisionOfTheArgument) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    State state;
    int count;
  };
  const std::vector<Case> cases = {
      {"root at 10", FallingLine, State::Converged, 39},
      {"exact hit at the first midpoint", [](double x) { return 500 - x; }, State::Converged, 0},
      // A bound that never had a value across the target does not bracket a root.
      {"always above", [](double) { return 5.0; }, State::LimitPassed, 51},
      {"always below", [](double) { return -5.0; }, State::LimitPassed, 51},
      {"root beyond the bracket", [](double x) { return 2000 - x; }, State::LimitPassed, 51},
  };
  for (const Case& c : cases) {
    VBisect bisect;
    bisect.SetTolerance(0);
    bisect.SetPrecision(1e-9);
    bisect.Start(50, 0, 0, 1000);
    const double x = Solve(bisect, c.f);
    EXPECT_EQ(bisect.State(), c.state) << c.name;
    EXPECT_EQ(bisect.Count(), c.count) << c.name;
    if (c.state != State::Converged) continue;
    // The answer is the midpoint last evaluated.
    EXPECT_EQ(bisect.GetMid(), x) << c.name;
  }
  VBisect bisect;
  bisect.SetTolerance(0);
  bisect.SetPrecision(1e-9);
  bisect.Start(50, 0, 0, 1000);
  EXPECT_NEAR(Solve(bisect, FallingLine), 10, 1e-9);
}

TEST(BisectTest, StartForgetsWhichBoundsWereCrossed) {
  VBisect bisect;
  bisect.SetTolerance(0);
  bisect.SetPrecision(1e-9);
  bisect.Start(50, 0, 0, 1000);
  Solve(bisect, FallingLine);
  ASSERT_EQ(bisect.State(), State::Converged);
  bisect.Start(50, 0, 0, 1000);
  Solve(bisect, [](double) { return 5.0; });
  EXPECT_EQ(bisect.Precision(), 1e-9);
  EXPECT_EQ(bisect.State(), State::LimitPassed);
}

}  // namespace
}  // namespace brantor
