/*
 * Builds a unit's dated income layers for capital or yield purposes, at a valuation date or at the
 * exit of a cash flow. Each path prepares the rent profile and the head lease's profile first and
 * ends in FillFlow, which lays out the layers and fills them. Yield flows deduct any head rent,
 * capital flows only when the head lease is valued by income deduction. The event list and
 * property totals are kept between calls and changed even by const methods, so one object must not
 * fill two flows at the same time.
 */
#include "engine/units/unit_valuation.h"

#include <utility>

#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/period.h"
#include "core/runtime/time_factors.h"
#include "engine/income/income_flow.h"
#include "engine/units/unit_events.h"
#include "engine/units/unit_income.h"

namespace brantor {

namespace {

// Rent reviews every five years, the pattern the implied growth of a shortcut DCF assumes.
constexpr double kImpliedGrowthReviewYears = 5;

// The head lease the unit is let under with its profile current at date, so that its events and
// head rents are those of date whatever it was last calculated for; null without one.
VHeadLease* CalcHeadLeaseProfile(VUnit& unit, TDateTime date) {
  VTenure* tenure = unit.GetTenure();
  if (tenure == nullptr || !tenure->HasHeadLease()) return nullptr;
  tenure->HeadLease->CalcRentalProfile(date);
  return tenure->HeadLease.get();
}

bool DeductsHeadRentFromUnits(const VHeadLease* headLease) {
  return headLease != nullptr &&
         headLease->HeadRentValuation == THeadRentValuation::IncomeDeduction;
}

bool IndexesValuations(const VUnit& unit) {
  return unit.IndexationScope.Contains(TIndexationScopeItem::Valuation);
}

void ApplyValuationIndexation(const VUnit& unit, VRentalProfile& profile, TDateTime date,
                              TDateTime endDate) {
  if (IndexesValuations(unit)) {
    unit.ApplyIndexation(profile, date, endDate);
  }
}

}  // namespace

void VUnitValuation::BuildCapitalIncome(VUnit& unit, VIncomeFlow& flow, TDateTime date,
                                        VIncomeFlow* yieldFlow) const {
  // ProfileCalculated spares the recalculation only for an Auto profile; one that is not Auto is
  // calculated here each time.
  if (!ProfileCalculated || !unit.RentalProfile.Auto) unit.CalcRentalProfile(date, Options);
  // Declared here because ValuedProfile may answer a reference to it, which must last until the
  // flow is filled.
  VRentalProfile copy;
  const VRentalProfile& profile = ValuedProfile(unit, date, ImplyGrowth(unit, date), copy);
  const VHeadLease* headLease = CalcHeadLeaseProfile(unit, date);
  FillFlow(unit, profile, flow, date, unit.ERV.Value, DeductsHeadRentFromUnits(headLease), Working);
  // Uses the profiles just calculated, but without the implied growth that the capital flow takes.
  if (yieldFlow != nullptr) FillYieldFlow(unit, *yieldFlow, date, TWorking::Skipped);
}

void VUnitValuation::BuildYieldIncome(VUnit& unit, VIncomeFlow& flow, TDateTime date,
                                      TWorking working) const {
  unit.CalcRentalProfile(date, Options);
  CalcHeadLeaseProfile(unit, date);
  FillYieldFlow(unit, flow, date, working);
}

void VUnitValuation::BuildExitCapitalIncome(VUnit& unit, VRentalProfile& profile,
                                            TDateTime startDate, TDateTime exitDate,
                                            VIncomeFlow& flow, const VRateProfile& growth,
                                            TWorking growthWorking, VIncomeFlow* yieldFlow) const {
  const double erv = PrepareExitProfile(unit, profile, startDate, exitDate, growth, growthWorking);
  const VHeadLease* headLease = CalcHeadLeaseProfile(unit, startDate);
  FillFlow(unit, profile, flow, exitDate, erv, DeductsHeadRentFromUnits(headLease), Working);
  // Reuses the profile already grown and indexed, so both flows rest on the same rents and ERV.
  if (yieldFlow != nullptr)
    FillFlow(unit, profile, *yieldFlow, exitDate, erv, true, TWorking::Skipped);
}

void VUnitValuation::BuildExitYieldIncome(VUnit& unit, VRentalProfile& profile, TDateTime startDate,
                                          TDateTime exitDate, VIncomeFlow& flow,
                                          const VRateProfile& growth, TWorking working) const {
  const double erv = PrepareExitProfile(unit, profile, startDate, exitDate, growth, working);
  CalcHeadLeaseProfile(unit, startDate);
  FillFlow(unit, profile, flow, exitDate, erv, true, working);
}

double VUnitValuation::PrepareExitProfile(VUnit& unit, VRentalProfile& profile, TDateTime startDate,
                                          TDateTime exitDate, const VRateProfile& growth,
                                          TWorking growthWorking) const {
  // Growth works on the projected rows and indexation on the grown ones, so these steps must keep
  // their order.
  unit.BuildProjectedProfile(profile, startDate, exitDate, Options);
  profile.ApplyGrowth(growth, startDate, exitDate, growthWorking == TWorking::Written);
  ApplyValuationIndexation(unit, profile, startDate, exitDate);
  return ExitERV(unit, growth, startDate, exitDate);
}

double VUnitValuation::ExitERV(const VUnit& unit, const VRateProfile& growth, TDateTime startDate,
                               TDateTime exitDate) {
  // The projection is a factor: 1.1 on an ERV of 20,000 gives 22,000 at exit.
  return unit.ERV.Value * growth.GetProjection(nullptr, startDate, exitDate);
}

double VUnitValuation::ImplyGrowth(VUnit& unit, TDateTime date) {
  VCapProfile& capProfile = unit.GetCapProfile();
  // Outside a shortcut DCF, or with no review after date, the answer is 0 and the stored rate is
  // left as it was.
  if (capProfile.Method != TCapMethod::ShortcutDCF || unit.NextReviewDate <= date) return 0;
  const double growth = ImpliedGrowthRate(capProfile.Rate1.Value / 100,
                                          capProfile.Rate2.Value / 100, kImpliedGrowthReviewYears);
  // The profile shows the rate as its implied growth, so every valuation writes it there.
  capProfile.ExcessRate.Value = growth * 100;
  // A percentage, not a fraction: growth of 0.03 is written and answered as 3.
  return capProfile.ExcessRate.Value;
}

const VRentalProfile& VUnitValuation::ValuedProfile(const VUnit& unit, TDateTime date,
                                                    double impliedGrowth, VRentalProfile& copy) {
  const bool indexes = IndexesValuations(unit);
  // With neither growth nor indexation the unit's own profile is answered uncopied; otherwise the
  // changes go to the copy, and the unit's profile stays as calculated.
  if (impliedGrowth == 0 && !indexes) return unit.RentalProfile;
  copy.Assign(unit.RentalProfile);
  if (impliedGrowth != 0) {
    // Growth runs from date to the day after the next review, which ImplyGrowth has checked is
    // later than date.
    const double years = PeriodInYears(PeriodBetween(unit.NextReviewDate + 1, date));
    copy.GrowERV(unit.Lease.UpwardOnly, years, impliedGrowth);
  }
  if (indexes) unit.ApplyIndexation(copy, date, kEmptyDate);
  return copy;
}

void VUnitValuation::FillYieldFlow(VUnit& unit, VIncomeFlow& flow, TDateTime date,
                                   TWorking working) const {
  VRentalProfile copy;
  FillFlow(unit, ValuedProfile(unit, date, 0, copy), flow, date, unit.ERV.Value, true, working);
}

void VUnitValuation::FillFlow(VUnit& unit, const VRentalProfile& profile, VIncomeFlow& flow,
                              TDateTime date, double erv, bool deductHeadRents,
                              TWorking working) const {
  // The event list is borrowed to reuse its allocated room, cleared of the last flow's events, and
  // handed back after Build.
  VUnitEvents events(unit, profile);
  events.Events = std::move(events_);
  events.Events.Clear();
  events.Build(flow, date);
  events_ = std::move(events.Events);
  const VUnitIncome income(unit, Options, profile, erv, working, &propertyTotals_);
  // Build must have added the layers by now, as the steps from here on only walk existing ones;
  // net income comes last, once the deductions are in.
  income.SetRents(flow);
  if (deductHeadRents) income.AddHeadRents(flow);
  income.AddCosts(flow);
  flow.CalcNetIncome();
}

}  // namespace brantor
