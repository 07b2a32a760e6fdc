#pragma once

#include <cstdint>

#include "core/enums/enum_names.h"

namespace brantor {

// The lease events that trigger a cost, as a bit set with bit n for TTriggerEvent ordinal n
// (Review 1, Relet 2, Vacant 4, TenantBreak 8, LandlordBreak 16).
class VTrigger {
 public:
  VTrigger() = default;
  VTrigger(const VTrigger&) = delete;
  VTrigger& operator=(const VTrigger&) = delete;

  void Assign(const VTrigger& source) { Events = source.Events; }

  static constexpr std::uint8_t Mask(TTriggerEvent event) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(event));
  }
  bool Contains(TTriggerEvent event) const { return (Events & Mask(event)) != 0; }
  void Include(TTriggerEvent event, bool on) {
    Events = static_cast<std::uint8_t>(on ? Events | Mask(event) : Events & ~Mask(event));
  }

  std::uint8_t Events = 0;
};

}  // namespace brantor
