#pragma once

#include <cstdint>

namespace brantor {

// The kinds of void in a rental profile: the initial void, the void at expiry and rent-free time.
enum class TVoidPeriodKind : std::uint8_t { InitialVoid, FinalVoid, RentFree };

// The voids during which a cost runs, as a bit set with bit n for TVoidPeriodKind ordinal n
// (InitialVoid 1, FinalVoid 2, RentFree 4), with the cost starting StartDelay months into each
// void and lasting EndDelay months longer than it (shorter when negative).
class VVoidPeriod {
 public:
  VVoidPeriod() = default;
  VVoidPeriod(const VVoidPeriod&) = delete;
  VVoidPeriod& operator=(const VVoidPeriod&) = delete;

  void Assign(const VVoidPeriod& source) {
    Periods = source.Periods;
    Frequency = source.Frequency;
    StartDelay = source.StartDelay;
    EndDelay = source.EndDelay;
  }

  static constexpr std::uint8_t Mask(TVoidPeriodKind kind) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
  }
  bool Contains(TVoidPeriodKind kind) const { return (Periods & Mask(kind)) != 0; }
  void Include(TVoidPeriodKind kind, bool on) {
    Periods = static_cast<std::uint8_t>(on ? Periods | Mask(kind) : Periods & ~Mask(kind));
  }

  std::uint8_t Periods = 0;
  int Frequency = 0;  // months; kept for the editor, the cost calculations do not read it
  int StartDelay = 0;
  int EndDelay = 0;
};

}  // namespace brantor
