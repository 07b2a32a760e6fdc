#pragma once

#include <memory>
#include <string>

#include "core/profiles/cap_profile.h"

namespace brantor {

// One row of the test-data cap-rate table: the rates, in percent, that every generated property
// gets a profile of.
struct VCapProfileProto {
  // A new profile of these rates belonging to owner; the caller adds it.
  std::unique_ptr<VCapProfile> CreateProfile(VCapProfileList& owner) const;

  std::string Name;
  double Initial = 0;
  double Reversion = 0;
  double Excess = 0;
};

}  // namespace brantor
