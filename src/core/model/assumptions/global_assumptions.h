#pragma once

#include "core/model/assumptions/apply_state.h"
#include "core/model/assumptions/assumptions.h"
#include "core/model/assumptions/global_assumption_parts.h"

namespace brantor {

// A property's own assumptions, one part of each kind, each applied to the units or not.
class VGlobalAssumptions : public VAssumptions {
 public:
  VGlobalAssumptions() = default;
  VGlobalAssumptions(const VGlobalAssumptions&) = delete;
  VGlobalAssumptions& operator=(const VGlobalAssumptions&) = delete;

  const VFinalVoidAssumptions& GetFinalVoid() const override { return FinalVoid; }
  const VRentFreeAssumptions& GetReletRentFree() const override { return ReletRentFree; }
  const VBreakAssumptions& GetBreak() const override { return Break; }
  const VGrowthAssumptions& GetGrowth() const override { return Growth; }
  const VIndexationAssumptions& GetIndexation() const override { return Indexation; }
  const VRateAssumptions& GetRates() const override { return Rates; }
  const VExitRateAssumptions& GetExitRates() const override { return ExitRates; }

  // The seven Apply flags as one check box: Checked when all are set, Grayed when only some are.
  TApplyState GetApplyState() const;
  // Checked sets every Apply flag and Unchecked clears them; Grayed leaves them as they are.
  void SetApplyState(TApplyState state);

  VGlobalFinalVoidAssumptions FinalVoid;
  VGlobalRentFreeAssumptions ReletRentFree;
  VGlobalBreakAssumptions Break;
  VGlobalRateAssumptions Rates;
  VGlobalExitRateAssumptions ExitRates;
  VGlobalGrowthAssumptions Growth;
  VGlobalIndexationAssumptions Indexation;
};

}  // namespace brantor
