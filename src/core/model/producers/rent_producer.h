#pragma once

#include "core/identity/object.h"
#include "core/model/producers/overage.h"
#include "core/profiles/lease.h"
#include "core/profiles/rent_received.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/sa_double.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor {

// What units and head leases share as producers of rent: the lease, when rent is paid, the
// dated rent steps, the rent passing now, the next review and the ERV, which sensitivity runs
// step.
class VRentProducer : public VObject {
 public:
  // A five-yearly review pattern, an automatic rental profile, overage enabled, and rent
  // received in advance on the English Traditional quarter days.
  explicit VRentProducer(VObjectList* ownerList = nullptr);
  // Under id when it is free (see VObject).
  VRentProducer(VObjectList* ownerList, const TGUID& id);

  // The ERV copies its saved value too, so a copy made during a sensitivity run restores to the
  // same base.
  void Assign(const VRentProducer& source);

  VLease Lease;
  VRentReceived RentReceived;
  VRentalProfile RentalProfile;
  VOverage Overage;
  Money CurrentRent;
  TDateTime NextReviewDate = kEmptyDate;
  TSADouble ERV;
};

}  // namespace brantor
