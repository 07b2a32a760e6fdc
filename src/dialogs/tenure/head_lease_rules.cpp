/*
 * Works out the texts the head-lease dialog shows beside its editors, reading rents from the
 * model's tenure and the rest from its arguments.
 */
#include "dialogs/tenure/head_lease_rules.h"

#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/number_format.h"
#include "dialogs/unit/unit_rules.h"
#include "engine/tenures/update_tenure_schedules.h"

namespace brantor {

THeadLeaseRules::TGearing THeadLeaseRules::Gearing(VTenure& tenure, const VModelOptions& options,
                                                   std::optional<THeadRentGearedTo> gearedTo,
                                                   double gearing) {
  VProperty& property = tenure.RequireProperty();
  // Must precede GetRentAt, which reads the rebuilt schedule.
  UpdateTenureSchedules(property, options, property.Date);
  double base = 0;
  if (gearedTo == THeadRentGearedTo::PassingRent) {
    base = tenure.RentSchedule.GetRentAt(property.Date);
  } else if (gearedTo == THeadRentGearedTo::RentalValue) {
    base = tenure.TotalERV;
  }
  // A base of 50,000 at 25 percent gives "50,000" and "12,500".
  return {FormatFloat(",0", base), FormatFloat(",0", base * gearing / 100)};
}

// The valuation date takes the place of the lease's start.
std::string THeadLeaseRules::UnexpiredTermText(TDateTime expiry, TDateTime valuation) {
  return TUnitRules::TermText(valuation, expiry);
}

}  // namespace brantor
