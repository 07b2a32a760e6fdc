#pragma once

// The sizes a benchmark over a whole generated fund runs at, and its time per item of work, so
// that the figures of different benchmarks compare.

#include <benchmark/benchmark.h>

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

inline constexpr double kMicroseconds = 1e6;
inline constexpr double kNanoseconds = 1e9;

// The time each of items took, over every iteration run, in seconds or in the units of which
// perSecond make one (kMicroseconds, kNanoseconds). The figure is in those units in every output:
// items per unit of time, as a rate, inverted.
inline benchmark::Counter TimePerItem(double items, const benchmark::State& state,
                                      double perSecond = 1) {
  return benchmark::Counter(items * static_cast<double>(state.iterations()) / perSecond,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace brantor::fund_sizes
