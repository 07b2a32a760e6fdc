/*
 * Picks, for each kind of assumption, between the property's part and the unit's own. Each getter
 * finds the property through Unit, reads that part's Apply flag and returns a reference to the
 * chosen part, copying nothing. The kinds are independent: with Rates applied and ExitRates not, a
 * unit takes the property's rates but its own exit rates.
 */
#include "core/model/assumptions/unit_assumptions.h"

#include "core/model/investment/property.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

// Returns one of its arguments by reference, so both must outlive the call, as the members passed
// here do.
template <class Kind, class GlobalPart>
const Kind& Choose(const GlobalPart& global, const Kind& own) {
  if (global.Apply) return global;
  return own;
}

}  // namespace

// The parts only store the reference and ask the unit nothing yet, but the unit must outlive them.
// Break needs no unit because its rule is fixed.
VUnitAssumptions::VUnitAssumptions(VUnitAssumptionSource& unit)
    : Unit(unit),
      FinalVoid(unit),
      ReletRentFree(unit),
      Rates(unit),
      ExitRates(unit),
      Growth(unit),
      Indexation(unit) {}

VProperty& VUnitAssumptions::GetProperty() const {
  VProperty* property = Unit.GetProperty();
  // Applies to own values too, since each getter looks for the property before choosing.
  if (property == nullptr) RaiseError("The unit belongs to no property");
  return *property;
}

const VFinalVoidAssumptions& VUnitAssumptions::GetFinalVoid() const {
  return Choose<VFinalVoidAssumptions>(GetProperty().GlobalAssumptions.FinalVoid, FinalVoid);
}

const VRentFreeAssumptions& VUnitAssumptions::GetReletRentFree() const {
  return Choose<VRentFreeAssumptions>(GetProperty().GlobalAssumptions.ReletRentFree, ReletRentFree);
}

const VBreakAssumptions& VUnitAssumptions::GetBreak() const {
  return Choose<VBreakAssumptions>(GetProperty().GlobalAssumptions.Break, Break);
}

const VGrowthAssumptions& VUnitAssumptions::GetGrowth() const {
  return Choose<VGrowthAssumptions>(GetProperty().GlobalAssumptions.Growth, Growth);
}

const VIndexationAssumptions& VUnitAssumptions::GetIndexation() const {
  return Choose<VIndexationAssumptions>(GetProperty().GlobalAssumptions.Indexation, Indexation);
}

const VRateAssumptions& VUnitAssumptions::GetRates() const {
  return Choose<VRateAssumptions>(GetProperty().GlobalAssumptions.Rates, Rates);
}

const VExitRateAssumptions& VUnitAssumptions::GetExitRates() const {
  return Choose<VExitRateAssumptions>(GetProperty().GlobalAssumptions.ExitRates, ExitRates);
}

}  // namespace brantor
