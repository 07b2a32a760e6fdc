#include "core/runtime/random_source.h"

#include <chrono>

namespace brantor {

namespace {

std::uint32_t ClockSeed() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Both halves, so that runs in the same second still differ.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

RandomSource::RandomSource() : engine_(ClockSeed()) {}

int RandomSource::Random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace brantor
