#pragma once

#include "engine/rents/custom_rent_generator.h"

namespace brantor {

// The standard rent generator: walks the profile's rent changes alongside the payment dates,
// sharing a change out by days over the payment period it falls in, and cuts the first and last
// payments to the start and end by days of their actual periods. Appends to the payments.
class VRentGenerator2 : public VCustomRentGenerator {
 public:
  using VCustomRentGenerator::VCustomRentGenerator;

  void Generate(VRentReceived& rentReceived, VPaymentList& payments, TDateTime startDate,
                TDateTime endDate, bool apportionReviews, bool apportionStartExit) override;
};

}  // namespace brantor
