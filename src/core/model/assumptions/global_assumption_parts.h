/*
 * Stores one property-wide value set for each kind of assumption and answers it through that
 * kind's interface. The getters return what is stored whether or not Apply is set; it is the
 * caller choosing between these and a unit's own values that must read Apply.
 */
#pragma once

#include "core/enums/enum_names.h"
#include "core/model/assumptions/assumptions.h"
#include "core/profiles/rate_profile.h"

namespace brantor {

// The property-wide values of each kind of assumption. Apply set means the value replaces the
// units' own.

class VGlobalFinalVoidAssumptions : public VFinalVoidAssumptions {
 public:
  int GetFinalVoidPeriod() const override { return FinalVoidPeriod; }

  bool Apply = false;
  int FinalVoidPeriod = 0;  // months
};

class VGlobalRentFreeAssumptions : public VRentFreeAssumptions {
 public:
  int GetReletRentFreePeriod() const override { return ReletRentFreePeriod; }

  bool Apply = false;
  int ReletRentFreePeriod = 0;  // months
};

class VGlobalBreakAssumptions : public VBreakAssumptions {
 public:
  TBreakRule GetBreakRule() const override { return BreakRule; }

  bool Apply = false;
  // Selected is also what a unit answers for itself, so applying this part with its default leaves
  // the rule unchanged.
  TBreakRule BreakRule = TBreakRule::Selected;
};

class VGlobalRateAssumptions : public VRateAssumptions {
 public:
  double GetRate1() const override { return Rate1; }
  double GetRate2() const override { return Rate2; }
  double GetExcessRate() const override { return ExcessRate; }
  TCapMethod GetMethod() const override { return Method; }

  // One flag covers all three rates and the method, so a rate left at 0 replaces the unit's rate
  // as well.
  bool Apply = false;
  double Rate1 = 0;  // percent
  double Rate2 = 0;
  double ExcessRate = 0;
  TCapMethod Method = TCapMethod::TermReversion;
};

class VGlobalExitRateAssumptions : public VExitRateAssumptions {
 public:
  double GetExitRate1() const override { return ExitRate1; }
  double GetExitRate2() const override { return ExitRate2; }
  TCapMethod GetExitMethod() const override { return ExitMethod; }

  // Separate from the flag for the ordinary rates. Zero exit rates are answered as zero here,
  // without the fallback that a capitalisation profile has.
  bool Apply = false;
  double ExitRate1 = 0;  // percent
  double ExitRate2 = 0;
  TCapMethod ExitMethod = TCapMethod::TermReversion;
};

class VGlobalGrowthAssumptions : public VGrowthAssumptions {
 public:
  // Hands out the member itself, so the reference follows later edits and lasts only as long as
  // this object.
  const VRateProfile& GetGrowthProfile() const override { return GrowthProfile; }

  bool Apply = false;
  VRateProfile GrowthProfile;
};

class VGlobalIndexationAssumptions : public VIndexationAssumptions {
 public:
  const VRateProfile& GetIndexationProfile() const override { return IndexationProfile; }

  bool Apply = false;
  VRateProfile IndexationProfile;
};

}  // namespace brantor
