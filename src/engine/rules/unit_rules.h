#pragma once

#include <memory>

#include "engine/rules/rules.h"

namespace brantor {

class VExitRateAssumptions;
class VRateAssumptions;
class VUnit;

// Capitalises a unit's income at the rates its assumptions answer, splitting off over-rent where
// the unit's overage asks for it, and limits a leasehold unit to its head lease.
class VUnitRules : public VRules {
 public:
  VUnitRules(VUnit& unit, const VValuationSettings& settings) : VRules(settings), Unit(unit) {}

  // The unit's overage, never under the shortcut DCF.
  bool HasOverage() const override;
  TCapMethod GetCapMethod() const override;
  VRatePair GetRates() const override;
  TDateTime GetOverageEndDate() const override;
  double GetERV() const override;
  double GetExcessRate() const override;
  // A unit under a head lease ends with the head lease.
  bool SetTermLimit(VIncomeFlow& flow) const override;

  VUnit& Unit;

 private:
  const VRateAssumptions& Rates() const;
};

// The same at the exit of a cash flow: the exit method and rates, no over-rent.
class VUnitExitRules : public VUnitRules {
 public:
  VUnitExitRules(VUnit& unit, const VExitRateAssumptions& exitRates,
                 const VValuationSettings& settings)
      : VUnitRules(unit, settings), ExitRates(exitRates) {}

  bool HasOverage() const override { return false; }
  TCapMethod GetCapMethod() const override;
  VRatePair GetRates() const override;

  const VExitRateAssumptions& ExitRates;
};

// Over the unit and its property's settings in force; the unit must belong to a property.
VUnitRules UnitRules(VUnit& unit);
VUnitExitRules UnitExitRules(VUnit& unit);
// The same on the heap.
std::unique_ptr<VRules> CreateUnitRules(VUnit& unit);
std::unique_ptr<VRules> CreateUnitExitRules(VUnit& unit);

}  // namespace brantor
