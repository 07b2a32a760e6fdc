#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VPaymentLog;
class VRateProfile;

// The factor by which growthProfile grows an amount from fromDate to toDate, its working
// written to log when one is given; 1 without a profile.
double CostGrowth(const VRateProfile* growthProfile, TDateTime fromDate, TDateTime toDate,
                  VPaymentLog* log);

}  // namespace brantor
