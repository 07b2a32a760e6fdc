/*
 * Answers what VRules::Apply asks about a unit from the unit's assumptions, overage, ERV and
 * tenure. The exit variant reads the method and rates from the exit assumptions and inherits the
 * rest, apart from over-rent, which it turns off. The functions at the end pair a unit with its
 * property's settings, by value or on the heap.
 */
#include "engine/rules/unit_rules.h"

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "engine/income/income_flow.h"

namespace brantor {

namespace {

const VValuationSettings& SettingsOf(VUnit& unit) {
  return unit.RequireProperty().GetValuationSettings();
}

}  // namespace

const VRateAssumptions& VUnitRules::Rates() const {
  return Unit.Assumptions.GetRates();
}

bool VUnitRules::HasOverage() const {
  // Apply splits the flow only when this is true, so the shortcut DCF keeps all the income in one
  // flow.
  return Unit.Overage.Enabled && GetCapMethod() != TCapMethod::ShortcutDCF;
}

TCapMethod VUnitRules::GetCapMethod() const {
  return Rates().GetMethod();
}

VRatePair VUnitRules::GetRates() const {
  return {Rates().GetRate1(), Rates().GetRate2()};
}

TDateTime VUnitRules::GetOverageEndDate() const {
  return Unit.GetOverageEndDate();
}

double VUnitRules::GetERV() const {
  return Unit.ERV.Value;
}

double VUnitRules::GetExcessRate() const {
  return Rates().GetExcessRate();
}

bool VUnitRules::SetTermLimit(VIncomeFlow& flow) const {
  const VTenure* tenure = Unit.GetTenure();
  // Without a head lease the end date stays as it was, and Apply leaves the sinking fund and tax
  // rate alone.
  if (tenure == nullptr || !tenure->HasHeadLease()) return false;
  flow.EndDate = tenure->HeadLease->Lease.ExpiryDate;
  return true;
}

TCapMethod VUnitExitRules::GetCapMethod() const {
  return ExitRates.GetExitMethod();
}

VRatePair VUnitExitRules::GetRates() const {
  return {ExitRates.GetExitRate1(), ExitRates.GetExitRate2()};
}

// VRules can't be copied, so the object must be built in the return statement itself, which
// constructs it directly in the caller.
VUnitRules UnitRules(VUnit& unit) {
  return VUnitRules(unit, SettingsOf(unit));
}

VUnitExitRules UnitExitRules(VUnit& unit) {
  return VUnitExitRules(unit, unit.Assumptions.GetExitRates(), SettingsOf(unit));
}

std::unique_ptr<VRules> CreateUnitRules(VUnit& unit) {
  return std::make_unique<VUnitRules>(unit, SettingsOf(unit));
}

std::unique_ptr<VRules> CreateUnitExitRules(VUnit& unit) {
  return std::make_unique<VUnitExitRules>(unit, unit.Assumptions.GetExitRates(), SettingsOf(unit));
}

}  // namespace brantor
