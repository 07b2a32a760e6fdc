#pragma once

#include "core/model/assumptions/assumptions.h"
#include "core/model/assumptions/unit_assumption_parts.h"
#include "core/model/assumptions/unit_assumption_source.h"

namespace brantor {

class VProperty;

// The assumptions a unit is valued under: of each kind, its property's when the property applies
// that kind, the unit's own otherwise. Asked afresh on every call, so switching a property's
// Apply flag takes effect for all its units at once.
class VUnitAssumptions : public VAssumptions {
 public:
  explicit VUnitAssumptions(VUnitAssumptionSource& unit);
  VUnitAssumptions(const VUnitAssumptions&) = delete;
  VUnitAssumptions& operator=(const VUnitAssumptions&) = delete;

  // Raises "The unit belongs to no property" outside a property's unit list.
  VProperty& GetProperty() const;

  const VFinalVoidAssumptions& GetFinalVoid() const override;
  const VRentFreeAssumptions& GetReletRentFree() const override;
  const VBreakAssumptions& GetBreak() const override;
  const VGrowthAssumptions& GetGrowth() const override;
  const VIndexationAssumptions& GetIndexation() const override;
  const VRateAssumptions& GetRates() const override;
  const VExitRateAssumptions& GetExitRates() const override;

  VUnitAssumptionSource& Unit;
  VUnitFinalVoidAssumptions FinalVoid;
  VUnitRentFreeAssumptions ReletRentFree;
  VUnitBreakAssumptions Break;
  VUnitRateAssumptions Rates;
  VUnitExitRateAssumptions ExitRates;
  VUnitGrowthAssumptions Growth;
  VUnitIndexationAssumptions Indexation;
};

}  // namespace brantor
