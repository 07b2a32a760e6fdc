#pragma once

namespace brantor {

class VCapProfile;

// The rates of a capitalisation profile that sensitivity runs move: Rate1, Rate2 and ExcessRate.
void SaveCapRates(VCapProfile& profile);
void RestoreCapRates(VCapProfile& profile) noexcept;
void StepCapRates(VCapProfile& profile, int stepIndex, int stepCount, bool percentage, double step);

}  // namespace brantor
