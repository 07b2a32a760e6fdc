/*
 * Supplies both rate classes with the head lease's cap profile, fetched from it on each call
 * instead of being stored here.
 */
#include "core/model/tenures/head_lease_rate_assumptions.h"

#include "core/model/tenures/head_lease.h"

namespace brantor {

const VCapProfile& VHeadLeaseRateAssumptions::GetCapProfile() const {
  return headLease_.GetCapProfile();
}

const VCapProfile& VHeadLeaseExitRateAssumptions::GetCapProfile() const {
  return headLease_.GetCapProfile();
}

}  // namespace brantor
