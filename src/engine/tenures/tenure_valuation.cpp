/*
 * Builds the rent a tenure receives and the head rent paid out of it. The rent schedule builders
 * combine the incomes of the tenure's units into dated rents and return the total ERV. The head
 * rent methods read tenure.RentSchedule, and the profile method also tenure.TotalERV, so both must
 * be filled before CalcHeadRent is called.
 */
#include "engine/tenures/tenure_valuation.h"

#include <memory>

#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "engine/headrent/gearing_base.h"
#include "engine/income/income_flow.h"
#include "engine/income/income_flow_list.h"
#include "engine/income/total_income_flow.h"
#include "engine/units/unit_valuation.h"

namespace brantor {

namespace {

void FillFromIncome(VRentSchedule& schedule, const VTotalIncomeFlow& income) {
  // Replaces earlier rows; just the date and rent of each total are carried over.
  schedule.Clear();
  for (int i = 0; i < income.GetCount(); ++i) {
    const VTotalIncome& total = income.GetItem(i);
    schedule.Add({total.Date, total.Rent});
  }
}

}  // namespace

void VTenureValuation::CalcHeadRent(VTenure& tenure, VIncomeFlow& flow, TDateTime date) const {
  // Each known method returns from its case, so the error below is reached for any other value.
  switch (tenure.RequireHeadLease().HeadRent) {
    case THeadRentMethod::Profile:
      AddProfileHeadRent(tenure, flow, date);
      return;
    case THeadRentMethod::AsWhen:
      AddAsAndWhenHeadRent(tenure, flow);
      return;
  }
  RaiseError("Unknown VHeadLease.HeadRent in VTenureValuation.CalcHeadRent");
}

void VTenureValuation::AddProfileHeadRent(VTenure& tenure, VIncomeFlow& flow,
                                          TDateTime date) const {
  const VHeadLease& headLease = tenure.RequireHeadLease();
  const VRentalProfile& profile = headLease.RentalProfile;
  // The rent already running gets a layer dated at the valuation date, not at its row's own date.
  // Without such a row the flow starts at the first later one.
  if (profile.IndexAtOrBefore({}, date) >= 0) {
    VIncome& layer = flow.AddLayer();
    layer.Date = date;
    layer.Event = "Current Rent";
  }
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    // Rows up to the date are covered by the layer above. With rows in 2020, 2023 and 2026 and a
    // date in 2024, the layers are dated 2024 and 2026.
    if (row.Date <= date) continue;
    VIncome& layer = flow.AddLayer();
    layer.Date = row.Date;
    layer.Event = EnumToText(row.Event);
  }
  // Rents are set in a second pass, over all layers of the flow, including those it held on entry.
  // The gearing base is taken at each layer's own date, so a geared rent follows the rent
  // schedule.
  for (int i = 0; i < flow.GetCount(); ++i) {
    VIncome& layer = flow.GetItem(i);
    const double base =
        SelectGearingBase(headLease.HeadRentGearedTo, tenure.RentSchedule.GetRentAt(layer.Date),
                          tenure.TotalERV)
            .Amount;
    const VRentalRow* row = profile.RowAtDate(layer.Date);
    // The layer keeps the rent it has when no row applies.
    if (row == nullptr) continue;
    // For a geared row Amount goes in as the percentage of the base, together with the minimum
    // rent terms; otherwise it is the rent itself.
    layer.Rent = row->Basis == TRentBasis::Geared ? headLease.MinimumRent.CalcPercentageHeadRent(
                                                        nullptr, nullptr, base, row->Amount, 1)
                                                  : row->Amount;
  }
}

void VTenureValuation::AddAsAndWhenHeadRent(VTenure& tenure, VIncomeFlow& flow) const {
  const double percentage = tenure.RequireHeadLease().HeadRentPercentage;
  // One layer for each row of the schedule, with no cut-off date; an empty schedule adds nothing.
  for (int i = 0; i < tenure.RentSchedule.GetCount(); ++i) {
    const VRentScheduleRow& row = tenure.RentSchedule.GetRow(i);
    VIncome& layer = flow.AddLayer();
    layer.Date = row.Date;
    layer.Event = "Head Rent (As & When)";
    // A rent of 20000 at 5 percent gives a head rent of 1000.
    layer.Rent = row.Amount * percentage / 100;
  }
}

// Shared by both builders, which differ in how buildFlow fills a unit's flow. The total is
// returned and not stored in the tenure, so that is left to the caller.
template <typename BuildFlow>
double VTenureValuation::FillRentSchedule(VTenure& tenure, VRentSchedule& schedule,
                                          BuildFlow buildFlow) const {
  VProperty& property = tenure.RequireProperty();
  VIncomeFlowList flows;
  double totalERV = 0;
  for (VUnit* unit : property.Units.Items()) {
    // A unit skipped here counts neither in the rent nor in the total ERV.
    if (!unit->Include || !tenure.ContainsUnit(*unit)) continue;
    buildFlow(*unit, flows.AddFlow(property.CurrencyCode));
    // Reads the current value, which during a sensitivity run is the stepped one.
    totalERV += unit->ERV.Value;
  }
  VSilentProgress progress;
  VTotalIncomeFlow income(progress);
  income.Build(flows, VCurrency(property.CurrencyCode, property.GetCurrencyConverter()));
  // Clears the schedule only now, after the flows have been built and totalled.
  FillFromIncome(schedule, income);
  return totalERV;
}

double VTenureValuation::BuildRentSchedule(VTenure& tenure, VRentSchedule& schedule,
                                           TDateTime date) const {
  const VUnitValuation valuation(Options);
  return FillRentSchedule(tenure, schedule, [&](VUnit& unit, VIncomeFlow& flow) {
    valuation.BuildCapitalIncome(unit, flow, date);
  });
}

double VTenureValuation::BuildExitRentSchedule(VTenure& tenure, VRentSchedule& schedule,
                                               TDateTime startDate, TDateTime exitDate) const {
  const VUnitValuation valuation(Options);
  // Working space handed to each unit in turn; its contents are not read here afterwards.
  VRentalProfile scratch;
  // Growth comes from each unit's own assumptions and goes into the flows; the returned total
  // still adds up the plain ERV values.
  return FillRentSchedule(tenure, schedule, [&](VUnit& unit, VIncomeFlow& flow) {
    valuation.BuildExitCapitalIncome(unit, scratch, startDate, exitDate, flow,
                                     unit.Assumptions.GetGrowth().GetGrowthProfile(),
                                     TWorking::Skipped);
  });
}

}  // namespace brantor
