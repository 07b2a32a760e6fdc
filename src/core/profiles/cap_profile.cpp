/*
 * Copies capitalisation profiles and labels their rates. The labels sit in a table with one row
 * per method and one column per rate, which GetRateName reads after checking both indexes.
 */
#include "core/profiles/cap_profile.h"

#include <array>
#include <cstddef>

namespace brantor {

namespace {

using RateNames = std::array<std::string_view, 3>;

// Indexed by method ordinal, then by rate index.
constexpr std::array<RateNames, 4> kRateNames{{
    {"Term rate", "Reversion rate", "Excess rate"},
    {"Core rate", "Layer rate", "Excess rate"},
    {"Initial (all-risks yield)", "Equated yield", "Implied growth rate"},
    {"Initial rate", "Rate2", "Excess rate"},
}};
// Stops the build when a method is added without its row. It compares the counts alone, so the
// rows must be kept in the enumeration's order by hand.
static_assert(kRateNames.size() == CapMethodNames.size());

}  // namespace

void VCapProfile::Assign(const VCapProfile& source) {
  VObject::Assign(source);
  Method = source.Method;
  Rate1.Assign(source.Rate1);
  Rate2.Assign(source.Rate2);
  ExcessRate.Assign(source.ExcessRate);
  ExitMethod = source.ExitMethod;
  ExitRate1.Assign(source.ExitRate1);
  ExitRate2.Assign(source.ExitRate2);
}

std::string_view VCapProfile::GetRateName(TCapMethod method, int rateIndex) {
  // A method byte read from a file may lie outside the enumeration.
  const auto methodIndex = static_cast<std::size_t>(method);
  if (methodIndex >= kRateNames.size() || rateIndex < 0 ||
      rateIndex >= static_cast<int>(RateNames{}.size())) {
    return {};
  }
  return kRateNames[methodIndex][static_cast<std::size_t>(rateIndex)];
}

}  // namespace brantor
