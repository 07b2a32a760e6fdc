/*
 * Sets a rent producer's starting lease terms and copies one producer's terms onto another.
 */
#include "core/model/producers/rent_producer.h"

namespace brantor {

// Delegating with the null id gives both constructors the same starting terms.
VRentProducer::VRentProducer(VObjectList* ownerList) : VRentProducer(ownerList, kNullGUID) {}

VRentProducer::VRentProducer(VObjectList* ownerList, const TGUID& id) : VObject(ownerList, id) {
  Lease.ReviewFrequency = 5;
  RentReceived.QuarterDaysProfileName = "English Traditional";
  RentReceived.Advance = true;
  RentReceived.Recurrence = TRentRecurrence::QuarterDays;
  RentalProfile.Auto = true;
  Overage.Enabled = true;
}

// Copies field by field: a field added to the class is lost from copies until it is added here
// too.
void VRentProducer::Assign(const VRentProducer& source) {
  VObject::Assign(source);
  Lease.Assign(source.Lease);
  RentReceived.Assign(source.RentReceived);
  RentalProfile.Assign(source.RentalProfile);
  Overage.Assign(source.Overage);
  CurrentRent = source.CurrentRent;
  NextReviewDate = source.NextReviewDate;
  ERV.Assign(source.ERV);
}

}  // namespace brantor
