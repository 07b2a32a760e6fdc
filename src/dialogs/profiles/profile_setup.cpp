/*
 * Points the profile references of many units at one profile, for a single property or for the
 * properties of a portfolio. Profiles and Assign switch on the profile type and reach the virtual
 * methods of the scope in use. The assignments come down to PointUnits, where one loop serves the
 * three kinds of reference.
 */
#include "dialogs/profiles/profile_setup.h"

#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"

namespace brantor {

namespace {

// A pointer to member says which of a unit's references to set before any unit is at hand.
template <typename Profile>
using TUnitProfileRef = VProfileRef<Profile> VUnit::*;

template <typename Profile>
void PointUnits(VProperty& property, TUnitProfileRef<Profile> reference, Profile& profile) {
  // Whatever a unit's reference held before is replaced, without a check.
  for (VUnit* unit : property.Units.Items()) (unit->*reference).SetObject(profile);
}

template <typename Profile>
void PointUnits(VCustomPortfolio& portfolio, TUnitProfileRef<Profile> reference, Profile& profile) {
  for (VProperty* property : portfolio.GetProperties().Items())
    PointUnits(*property, reference, profile);
}

}  // namespace

VObjectList& TProfileSetup::Profiles(TProfileType type) {
  switch (type) {
    case TProfileType::Capitalisation:
      return GetCapProfiles();
    case TProfileType::Growth:
      return GetGrowthProfiles();
    case TProfileType::Indexation:
      break;
  }
  // Indexation ends here, and so would a value outside the enum, such as one cast from a combo
  // index of -1.
  return GetIndexationProfiles();
}

// The casts are unchecked, so profile must come from the list of the same type: a VCapProfile for
// Capitalisation, a VRateProfile for the other two.
void TProfileSetup::Assign(TProfileType type, VObject& profile) {
  switch (type) {
    case TProfileType::Capitalisation:
      AssignCapProfile(static_cast<VCapProfile&>(profile));
      return;
    case TProfileType::Growth:
      AssignGrowthProfile(static_cast<VRateProfile&>(profile));
      return;
    case TProfileType::Indexation:
      AssignIndexationProfile(static_cast<VRateProfile&>(profile));
      return;
  }
}

VCapProfileList& TProfileSetupProperty::GetCapProfiles() {
  return property_.CapProfiles;
}
VRateProfileList& TProfileSetupProperty::GetGrowthProfiles() {
  return property_.GrowthProfiles;
}
VRateProfileList& TProfileSetupProperty::GetIndexationProfiles() {
  return property_.IndexationProfiles;
}
void TProfileSetupProperty::AssignCapProfile(VCapProfile& profile) {
  PointUnits(property_, &VUnit::CapProfileRef, profile);
}
void TProfileSetupProperty::AssignGrowthProfile(VRateProfile& profile) {
  PointUnits(property_, &VUnit::GrowthProfileRef, profile);
}
void TProfileSetupProperty::AssignIndexationProfile(VRateProfile& profile) {
  PointUnits(property_, &VUnit::IndexationProfileRef, profile);
}

VCapProfileList& TProfileSetupPortfolio::GetCapProfiles() {
  return master_.CapProfiles;
}
VRateProfileList& TProfileSetupPortfolio::GetGrowthProfiles() {
  return master_.GrowthProfiles;
}
VRateProfileList& TProfileSetupPortfolio::GetIndexationProfiles() {
  return master_.IndexationProfiles;
}
// The profile comes from master_, but only units of the properties portfolio_ lists are changed.
void TProfileSetupPortfolio::AssignCapProfile(VCapProfile& profile) {
  PointUnits(portfolio_, &VUnit::CapProfileRef, profile);
}
void TProfileSetupPortfolio::AssignGrowthProfile(VRateProfile& profile) {
  PointUnits(portfolio_, &VUnit::GrowthProfileRef, profile);
}
void TProfileSetupPortfolio::AssignIndexationProfile(VRateProfile& profile) {
  PointUnits(portfolio_, &VUnit::IndexationProfileRef, profile);
}

}  // namespace brantor
