#pragma once

// The sizes a benchmark over a whole generated fund runs at, and its time per item of work, so
// that the figures of different benchmarks compare.

#include <benchmark/benchmark.h>
#include <time.h>

namespace brantor::fund_sizes {

// 100, 300 and 1,000 properties, in milliseconds, with the fit to a line the figures should
// follow.
inline void OverFundSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"properties"})
      ->Arg(100)
      ->Arg(300)
      ->Arg(1000)
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}

// The calling thread's CPU time in seconds.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline constexpr double kMicroseconds = 1e6;
inline constexpr double kNanoseconds = 1e9;

// The thread's CPU time from when it is made, shared out over the items every iteration worked
// through: a plain figure in the units of which perSecond make a second, printed the same on the
// console and in the JSON output (a rate counter would print its own unit beside it). Make it
// just before the timed loop.
class ItemClock {
 public:
  ItemClock() : start_(ThreadSeconds()) {}

  benchmark::Counter PerItem(double items, const benchmark::State& state, double perSecond) const {
    const double work = items * static_cast<double>(state.iterations());
    return benchmark::Counter(work > 0 ? (ThreadSeconds() - start_) * perSecond / work : 0);
  }

 private:
  double start_;
};

}  // namespace brantor::fund_sizes
