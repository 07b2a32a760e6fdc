/*
 * Takes a cost's growth factor from the profile's projection and hands the working to the payment
 * log.
 */
#include "engine/dcf/calculators/cost_growth.h"

#include <string>
#include <vector>

#include "core/profiles/rate_profile.h"
#include "engine/payments/payment.h"

namespace brantor {

double CostGrowth(const VRateProfile* growthProfile, TDateTime fromDate, TDateTime toDate,
                  VPaymentLog* log) {
  if (growthProfile == nullptr) return 1;
  if (log == nullptr) return growthProfile->GetProjection(nullptr, fromDate, toDate);
  // The projection writes its working as strings, gathered here and then moved into the log in
  // order.
  std::vector<std::string> lines;
  const double factor = growthProfile->GetProjection(&lines, fromDate, toDate);
  for (std::string& line : lines) log->Add(std::move(line));
  return factor;
}

}  // namespace brantor
