/*
 * Refreshes each tenure's rent schedule in place and stores the ERV that the rebuild answers,
 * without valuing any head rent.
 */
#include "engine/tenures/update_tenure_schedules.h"

#include "core/model/investment/property.h"
#include "engine/tenures/tenure_valuation.h"

namespace brantor {

void UpdateTenureSchedules(VProperty& property, const VModelOptions& options, TDateTime date) {
  const VTenureValuation valuation(options);
  for (VTenure* tenure : property.Tenures.Items()) {
    tenure->TotalERV = valuation.BuildRentSchedule(*tenure, tenure->RentSchedule, date);
  }
}

}  // namespace brantor
