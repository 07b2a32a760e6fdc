#include "engine/tenures/tenure_value.h"

#include "core/model/tenures/tenure.h"
#include "engine/income/income_flow.h"
#include "engine/rules/head_lease_rules.h"
#include "engine/tenures/tenure_valuation.h"

namespace brantor {

double CalcTenureValue(VTenure& tenure, VIncomeFlow& flow, const VModelOptions& options,
                       TDateTime date) {
  VHeadLease& headLease = tenure.RequireHeadLease();
  // Current at date even when no unit is let under the tenure to bring it up to date.
  headLease.CalcRentalProfile(date);
  const VTenureValuation valuation(options);
  tenure.TotalERV = valuation.BuildRentSchedule(tenure, tenure.RentSchedule, date);
  valuation.CalcHeadRent(tenure, flow, date);
  CreateHeadLeaseRules(headLease)->Apply(flow, false, date);
  return flow.Capitalise(options, date, 0);
}

}  // namespace brantor
