#pragma once

#include "core/model/assumptions/assumptions.h"
#include "core/model/assumptions/cap_profile_rate_assumptions.h"
#include "core/model/assumptions/unit_assumption_source.h"

namespace brantor {

// A unit's own value of each kind of assumption, read from the unit whenever asked.

class VUnitFinalVoidAssumptions : public VFinalVoidAssumptions {
 public:
  explicit VUnitFinalVoidAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}
  int GetFinalVoidPeriod() const override { return Unit.GetFinalVoidPeriod(); }

  VUnitAssumptionSource& Unit;
};

class VUnitRentFreeAssumptions : public VRentFreeAssumptions {
 public:
  explicit VUnitRentFreeAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}
  int GetReletRentFreePeriod() const override { return Unit.GetReletRentFreePeriod(); }

  VUnitAssumptionSource& Unit;
};

// A unit uses the break it chose itself.
class VUnitBreakAssumptions : public VBreakAssumptions {
 public:
  TBreakRule GetBreakRule() const override { return TBreakRule::Selected; }
};

class VUnitGrowthAssumptions : public VGrowthAssumptions {
 public:
  explicit VUnitGrowthAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}
  const VRateProfile& GetGrowthProfile() const override { return Unit.GetGrowthProfile(); }

  VUnitAssumptionSource& Unit;
};

class VUnitIndexationAssumptions : public VIndexationAssumptions {
 public:
  explicit VUnitIndexationAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}
  const VRateProfile& GetIndexationProfile() const override { return Unit.GetIndexationProfile(); }

  VUnitAssumptionSource& Unit;
};

// The rates of the unit's capitalisation profile in use.
class VUnitRateAssumptions : public VCapProfileRateAssumptions {
 public:
  explicit VUnitRateAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}

  VUnitAssumptionSource& Unit;

 protected:
  const VCapProfile& GetCapProfile() const override { return Unit.GetCapProfile(); }
};

// The exit rates of the unit's capitalisation profile in use.
class VUnitExitRateAssumptions : public VCapProfileExitRateAssumptions {
 public:
  explicit VUnitExitRateAssumptions(VUnitAssumptionSource& unit) : Unit(unit) {}

  VUnitAssumptionSource& Unit;

 protected:
  const VCapProfile& GetCapProfile() const override { return Unit.GetCapProfile(); }
};

}  // namespace brantor
