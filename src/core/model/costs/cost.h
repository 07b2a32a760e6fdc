#pragma once

#include <string>

#include "core/enums/enum_names.h"
#include "core/identity/reference.h"
#include "core/model/costs/custom_cost.h"

namespace brantor {

class VUnit;

// An outgoing (or receipt) of a property, charged to one unit or to the whole property. Income
// costs run through cash flows; capital costs are deducted in valuations.
class VCost : public VCustomCost {
 public:
  // The cost belongs to list; the caller still adds it there.
  explicit VCost(VObjectList* ownerList = nullptr);

  // The unit the cost is limited to; nullptr for a whole-property cost, which a cost naming a
  // unit that is gone, or an object that is no unit, becomes.
  VUnit* GetApplyUnit();
  bool IsForProperty() { return GetApplyUnit() == nullptr; }
  // Units are matched by the identity they were copied from, so a cost still finds its unit
  // while the unit is edited as a copy.
  bool IsForUnit(const VUnit& unit);
  bool AppliesTo(const VUnit& unit) { return IsForUnit(unit) || IsForProperty(); }

  VRef<VUnit> ApplyUnitRef;  // empty: the whole property
  std::string Group;
  TCostType Type = TCostType::Income;
  double DiscountRate = 0;  // percent, for discounting a capital cost to the valuation date
  // The amount a PISCES file states the cost comes to, held positive as Amount is; kept only to
  // be written back to such files, not in model files.
  double ExplicitAmount = 0;
  bool IncludeDCF = true;
  bool IncludeValuation = true;
};

}  // namespace brantor
