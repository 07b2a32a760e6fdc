/*
 * Saves, restores and steps the three rates of a capitalisation profile as one group, so the
 * categories that share these functions move the same rates. A profile must be saved before it is
 * restored.
 */
#include "engine/sensitivity/property/sa_cap_rates.h"

#include "core/profiles/cap_profile.h"

namespace brantor {

void SaveCapRates(VCapProfile& profile) {
  profile.Rate1.Save();
  profile.Rate2.Save();
  profile.ExcessRate.Save();
}

void RestoreCapRates(VCapProfile& profile) noexcept {
  profile.Rate1.Restore();
  profile.Rate2.Restore();
  profile.ExcessRate.Restore();
}

void StepCapRates(VCapProfile& profile, int stepIndex, int stepCount, bool percentage,
                  double step) {
  profile.Rate1.SetStep(stepIndex, stepCount, percentage, step);
  profile.Rate2.SetStep(stepIndex, stepCount, percentage, step);
  profile.ExcessRate.SetStep(stepIndex, stepCount, percentage, step);
}

}  // namespace brantor
