#pragma once

#include "core/enums/enum_names.h"

namespace brantor {

class VRateProfile;

// The kinds of assumption a unit is valued under. Each kind answers its own values; a property's
// set answers them when applied, a unit's own values otherwise.

class VFinalVoidAssumptions {
 public:
  virtual ~VFinalVoidAssumptions() = default;
  // Months void after the current lease before re-letting.
  virtual int GetFinalVoidPeriod() const = 0;
};

class VRentFreeAssumptions {
 public:
  virtual ~VRentFreeAssumptions() = default;
  // Months rent-free on re-letting.
  virtual int GetReletRentFreePeriod() const = 0;
};

class VBreakAssumptions {
 public:
  virtual ~VBreakAssumptions() = default;
  virtual TBreakRule GetBreakRule() const = 0;
};

class VGrowthAssumptions {
 public:
  virtual ~VGrowthAssumptions() = default;
  virtual const VRateProfile& GetGrowthProfile() const = 0;
};

class VIndexationAssumptions {
 public:
  virtual ~VIndexationAssumptions() = default;
  virtual const VRateProfile& GetIndexationProfile() const = 0;
};

// Capitalisation rates in percent.
class VRateAssumptions {
 public:
  virtual ~VRateAssumptions() = default;
  virtual double GetRate1() const = 0;
  virtual double GetRate2() const = 0;
  virtual double GetExcessRate() const = 0;
  virtual TCapMethod GetMethod() const = 0;
};

// Capitalisation rates in percent for an exit valuation.
class VExitRateAssumptions {
 public:
  virtual ~VExitRateAssumptions() = default;
  virtual double GetExitRate1() const = 0;
  virtual double GetExitRate2() const = 0;
  virtual TCapMethod GetExitMethod() const = 0;
};

// One assumption of each kind.
class VAssumptions {
 public:
  virtual ~VAssumptions() = default;
  virtual const VFinalVoidAssumptions& GetFinalVoid() const = 0;
  virtual const VRentFreeAssumptions& GetReletRentFree() const = 0;
  virtual const VBreakAssumptions& GetBreak() const = 0;
  virtual const VGrowthAssumptions& GetGrowth() const = 0;
  virtual const VIndexationAssumptions& GetIndexation() const = 0;
  virtual const VRateAssumptions& GetRates() const = 0;
  virtual const VExitRateAssumptions& GetExitRates() const = 0;
};

}  // namespace brantor
