/*
 * Resolves the unit a cost is charged to through its reference on every call, so a vanished unit
 * reads as none.
 */
#include "core/model/costs/cost.h"

#include "core/model/units/unit.h"

namespace brantor {

VCost::VCost(VObjectList* ownerList) : VCustomCost(ownerList) {}

VUnit* VCost::GetApplyUnit() {
  return ApplyUnitRef.GetObject();
}

bool VCost::IsForUnit(const VUnit& unit) {
  const VUnit* applyUnit = GetApplyUnit();
  return applyUnit != nullptr && applyUnit->SourceID == unit.SourceID;
}

}  // namespace brantor
