/*
 * Builds one property's income flows, at a valuation date or at the exit of a cash flow. Both
 * capital builds take the same path: reserve room, add a deducted flow for each head rent valued
 * as capital, then add a flow for each included unit. Each flow is filled by the tenure or unit
 * valuation first and set up by its rules afterwards. Copies for a single yield and flows for
 * running yields can be made on the way, so that units need not be calculated again. The yield
 * builds apply no rules, and the exit totals use the same growth as the exit flows.
 */
#include "engine/valuation/property_valuation.h"

#include <initializer_list>
#include <memory>

#include "core/model/investment/property.h"
#include "core/model/investment/totals.h"
#include "core/model/investment/totals_combining.h"
#include "core/options/options.h"
#include "core/profiles/rental_profile.h"
#include "engine/income/income_flow.h"
#include "engine/income/income_flow_list.h"
#include "engine/income/property_income.h"
#include "engine/rules/head_lease_rules.h"
#include "engine/rules/unit_rules.h"
#include "engine/tenures/tenure_valuation.h"
#include "engine/units/unit_valuation.h"

namespace brantor {

namespace {

VIncomeFlow& AddFlow(VIncomeFlowList& flows, const VProperty& property) {
  return flows.AddFlow(property.CurrencyCode);
}

// A head rent valued as a capital deduction has a flow of its own, taken off the units' value.
bool HasCapitalHeadRent(const VTenure& tenure) {
  // HasHeadLease is tested first because HeadLease is dereferenced next.
  return tenure.HasHeadLease() &&
         tenure.HeadLease->HeadRentValuation == THeadRentValuation::CapitalValue;
}

// A flow's name heads its lines where they are shown: one whose working is skipped is unnamed.
VIncomeFlow& AddHeadRentFlow(VPropertyIncome& income, const VProperty& property,
                             const VTenure& tenure, TWorking working) {
  VIncomeFlow& flow = AddFlow(income.Flows, property);
  // Marks the flow as one to take away, since it sits in the same list as the units' flows.
  flow.Deduct = true;
  if (working == TWorking::Written) flow.Name = tenure.GetCaption();
  return flow;
}

// Unit flows of a portfolio run name their property too, since they are listed together.
VIncomeFlow& AddUnitFlow(VPropertyIncome& income, const VProperty& property, const VUnit& unit,
                         TWorking working) {
  VIncomeFlow& flow = AddFlow(income.Flows, property);
  if (working == TWorking::Skipped) return flow;
  // The setting is the one PortfolioCalculationScope switches on, so the caption depends on who
  // started the run, not on the arguments here.
  flow.Name = VOptions::Instance().RuntimeSettings.PortfolioCalculation ? unit.GetLongCaption()
                                                                        : unit.GetCaption();
  return flow;
}

// Used for the exit flows and for ExitTotals alike, which keeps the reported rental values in line
// with those the sale is valued on.
const VRateProfile& GrowthOf(const VUnit& unit) {
  return unit.Assumptions.GetGrowth().GetGrowthProfile();
}

// Sets flow up by its rules. With singleYieldIncome, a copy of it goes there first, set up for a
// single yield: building a flow costs far more than copying it, and the rules alone tell the two
// apart.
void ApplyRules(const VRules& rules, VIncomeFlow& flow, bool singleYield, TDateTime date,
                VPropertyIncome* singleYieldIncome) {
  // Copied before the next line applies the rules to flow; a later copy would carry over what they
  // had set for the other yield.
  if (singleYieldIncome != nullptr) rules.Apply(singleYieldIncome->Flows.AddCopy(flow), true, date);
  rules.Apply(flow, singleYield, date);
}

// Passes a null on, which ReserveFlows then skips.
VIncomeFlowList* SingleYieldFlows(VPropertyIncome* singleYieldIncome) {
  return singleYieldIncome != nullptr ? &singleYieldIncome->Flows : nullptr;
}

// Room in each list given for a flow of every tenure and unit of the property, at most one each.
void ReserveFlows(const VProperty& property, std::initializer_list<VIncomeFlowList*> lists) {
  for (VIncomeFlowList* flows : lists) {
    if (flows == nullptr) continue;
    // Counts what the list already holds: 10 flows, 2 tenures and 30 units ask for room for 42.
    // Excluded units are counted too, so the room may exceed what is used.
    flows->Reserve(flows->GetCount() + property.Tenures.GetCount() + property.Units.GetCount());
  }
}

// A new running-yield flow of the property when they are asked for, else null.
VIncomeFlow* AddYieldFlow(VIncomeFlowList* yieldFlows, const VProperty& property) {
  return yieldFlows != nullptr ? &AddFlow(*yieldFlows, property) : nullptr;
}

}  // namespace

void VPropertyValuation::BuildCapitalFlows(VProperty& property, VPropertyIncome& income,
                                           bool singleYield, TDateTime date,
                                           VPropertyIncome* singleYieldIncome,
                                           VIncomeFlowList* yieldFlows) const {
  ReserveFlows(property, {&income.Flows, SingleYieldFlows(singleYieldIncome), yieldFlows});
  const VTenureValuation tenureValuation(Options);
  for (VTenure* tenure : property.Tenures.Items()) {
    // A head rent valued in any other way gets no flow here, because the unit valuation deducts it
    // within the units' own flows. Giving it one as well would count it twice.
    if (!HasCapitalHeadRent(*tenure)) continue;
    VIncomeFlow& flow = AddHeadRentFlow(income, property, *tenure, Working);
    // The schedule and its total ERV are stored on the tenure before CalcHeadRent is called with
    // that tenure.
    tenure->TotalERV = tenureValuation.BuildRentSchedule(*tenure, tenure->RentSchedule, date);
    tenureValuation.CalcHeadRent(*tenure, flow, date);
    ApplyRules(*CreateHeadLeaseRules(*tenure->HeadLease), flow, singleYield, date,
               singleYieldIncome);
  }
  // Made once outside the loop, as it caches the property's totals; one for each unit would sum
  // them again.
  VUnitValuation unitValuation(Options, Working);
  // The caller vouches that the profiles were calculated at this same date. If they were left from
  // another date, automatic ones would not be built again and the flows would rest on the old
  // date.
  unitValuation.ProfileCalculated = ProfilesCalculated;
  for (VUnit* unit : property.IncludedUnits()) {
    VIncomeFlow& flow = AddUnitFlow(income, property, *unit, Working);
    // The yield flow is filled in this call and gets no rules after it; only the capital flow goes
    // on to ApplyRules.
    unitValuation.BuildCapitalIncome(*unit, flow, date, AddYieldFlow(yieldFlows, property));
    ApplyRules(UnitRules(*unit), flow, singleYield, date, singleYieldIncome);
  }
}

// For running yields wanted without capital flows; a caller that needs both passes yieldFlows to
// BuildCapitalFlows and saves a calculation of each unit.
void VPropertyValuation::BuildYieldFlows(VProperty& property, VIncomeFlowList& flows,
                                         TDateTime date) const {
  const VUnitValuation unitValuation(Options);
  for (VUnit* unit : property.IncludedUnits()) {
    unitValuation.BuildYieldIncome(*unit, AddFlow(flows, property), date, TWorking::Skipped);
  }
}

void VPropertyExitValuation::BuildExitCapitalFlows(VProperty& property, VPropertyIncome& income,
                                                   bool singleYield, TDateTime startDate,
                                                   TDateTime exitDate,
                                                   VPropertyIncome* singleYieldIncome,
                                                   VIncomeFlowList* yieldFlows) const {
  ReserveFlows(property, {&income.Flows, SingleYieldFlows(singleYieldIncome), yieldFlows});
  const VTenureValuation tenureValuation(Options);
  for (VTenure* tenure : property.Tenures.Items()) {
    if (!HasCapitalHeadRent(*tenure)) continue;
    VIncomeFlow& flow = AddHeadRentFlow(income, property, *tenure, Working);
    // Calculated at the start date, not the exit date, because the exit schedule below is
    // projected from there.
    tenure->HeadLease->CalcRentalProfile(startDate);
    tenure->TotalERV =
        tenureValuation.BuildExitRentSchedule(*tenure, tenure->RentSchedule, startDate, exitDate);
    tenureValuation.CalcHeadRent(*tenure, flow, exitDate);
    ApplyRules(*CreateHeadLeaseExitRules(*tenure->HeadLease), flow, singleYield, exitDate,
               singleYieldIncome);
  }
  const VUnitValuation unitValuation(Options, Working);
  // One profile serves all units in turn and is overwritten by each, so nothing in it may be read
  // once the next unit is built. Its growth working is skipped, as it is never shown.
  VRentalProfile scratch;
  for (VUnit* unit : property.IncludedUnits()) {
    VIncomeFlow& flow = AddUnitFlow(income, property, *unit, Working);
    unitValuation.BuildExitCapitalIncome(*unit, scratch, startDate, exitDate, flow, GrowthOf(*unit),
                                         TWorking::Skipped, AddYieldFlow(yieldFlows, property));
    ApplyRules(UnitExitRules(*unit), flow, singleYield, exitDate, singleYieldIncome);
  }
}

void VPropertyExitValuation::BuildExitYieldFlows(VProperty& property, VIncomeFlowList& flows,
                                                 TDateTime startDate, TDateTime exitDate) const {
  const VUnitValuation unitValuation(Options);
  VRentalProfile scratch;
  for (VUnit* unit : property.IncludedUnits()) {
    unitValuation.BuildExitYieldIncome(*unit, scratch, startDate, exitDate,
                                       AddFlow(flows, property), GrowthOf(*unit),
                                       TWorking::Skipped);
  }
}

VTotals VPropertyExitValuation::ExitTotals(const VProperty& property, TDateTime startDate,
                                           TDateTime exitDate) {
  VTotals totals;
  for (const VUnit* unit : property.IncludedUnits()) {
    // Turned into money before it is added, and the same amount goes to ERV and to either the
    // vacant or the let sum. Before scaling, the two parts therefore add up to ERV: 10,000 let and
    // 5,000 vacant make 15,000.
    const Money erv =
        Money::FromDouble(VUnitValuation::ExitERV(*unit, GrowthOf(*unit), startDate, exitDate));
    // Judged at the exit date, so a unit let at the start but vacant by the sale counts as vacant.
    if (unit->IsVacant(exitDate)) {
      ++totals.VacantUnitCount;
      totals.VacantERV += erv;
    } else {
      totals.LetERV += erv;
    }
    ++totals.UnitCount;
    totals.ERV += erv;
    totals.Area += unit->Areas.GetTotalArea();
  }
  // Applied once to the finished sums; a share of 50 passes a factor of 0.5.
  ScaleToShare(totals, property.EquityShare / 100);
  return totals;
}

}  // namespace brantor
