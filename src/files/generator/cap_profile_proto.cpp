/*
 * Copies one table row into a new profile: Initial becomes Rate1, Reversion becomes Rate2 and
 * Excess becomes ExcessRate.
 */
#include "files/generator/cap_profile_proto.h"

namespace brantor {

std::unique_ptr<VCapProfile> VCapProfileProto::CreateProfile(VCapProfileList& owner) const {
  auto profile = std::make_unique<VCapProfile>(&owner);
  profile->Name = Name;
  profile->Rate1.Value = Initial;
  profile->Rate2.Value = Reversion;
  profile->ExcessRate.Value = Excess;
  return profile;
}

}  // namespace brantor
