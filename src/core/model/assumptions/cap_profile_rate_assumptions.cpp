/*
 * Answers each rate from the profile that the derived class supplies through GetCapProfile,
 * keeping no copy. Only the exit rates involve a choice, made by HasExitRates.
 */
#include "core/model/assumptions/cap_profile_rate_assumptions.h"

#include "core/profiles/cap_profile.h"

namespace brantor {

namespace {

// The two exit rates count as a pair: 6 and 0 are answered as 6 and 0, with no fallback for the
// second alone.
bool HasExitRates(const VCapProfile& profile) {
  return profile.ExitRate1.Value != 0 || profile.ExitRate2.Value != 0;
}

}  // namespace

double VCapProfileRateAssumptions::GetRate1() const {
  return GetCapProfile().Rate1.Value;
}

double VCapProfileRateAssumptions::GetRate2() const {
  return GetCapProfile().Rate2.Value;
}

double VCapProfileRateAssumptions::GetExcessRate() const {
  return GetCapProfile().ExcessRate.Value;
}

TCapMethod VCapProfileRateAssumptions::GetMethod() const {
  return GetCapProfile().Method;
}

double VCapProfileExitRateAssumptions::GetExitRate1() const {
  const VCapProfile& profile = GetCapProfile();
  return HasExitRates(profile) ? profile.ExitRate1.Value : profile.Rate1.Value;
}

double VCapProfileExitRateAssumptions::GetExitRate2() const {
  const VCapProfile& profile = GetCapProfile();
  return HasExitRates(profile) ? profile.ExitRate2.Value : profile.Rate2.Value;
}

// Has no fallback: ExitMethod is answered even when the exit rates come from the ordinary ones.
TCapMethod VCapProfileExitRateAssumptions::GetExitMethod() const {
  return GetCapProfile().ExitMethod;
}

}  // namespace brantor
