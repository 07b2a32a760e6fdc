#pragma once

#include <cstdint>
#include <random>

namespace brantor {

// Whole numbers drawn uniformly from one pseudo-random sequence; a seed makes the sequence
// repeatable.
class RandomSource {
 public:
  // Seeded from the clock, so that every run draws differently.
  RandomSource();
  explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

  // A whole number from 0 to n - 1; 0 when n is 0 or less.
  int Random(int n);

 private:
  std::mt19937 engine_;
};

}  // namespace brantor
