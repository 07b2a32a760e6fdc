#pragma once

#include "engine/payments/payment.h"
#include "engine/rents/custom_rent_generator.h"

namespace brantor {

// The older rent generator, kept for models valued with it: each payment takes the yearly rent
// in force at its date, shared by days when it changed since the previous date, the stream is
// shifted one date back when paid in advance, and the start and end are apportioned at a year
// of 365 days. Clears the payments first.
class VRentGenerator : public VCustomRentGenerator {
 public:
  using VCustomRentGenerator::VCustomRentGenerator;

  void Generate(VRentReceived& rentReceived, VPaymentList& payments, TDateTime startDate,
                TDateTime endDate, bool apportionReviews, bool apportionStartExit) override;

  // The yearly rent for the period from previousDate to paymentDate, shared by days between the
  // rent at previousDate and the one in force at paymentDate, explained in lines. 0 without a
  // rent in force at paymentDate.
  double ApportionRent(VPaymentLog& lines, TDateTime paymentDate, TDateTime previousDate) const;

 private:
  // The same, unexplained without lines.
  double ApportionRent(VPaymentLog* lines, TDateTime paymentDate, TDateTime previousDate) const;
};

}  // namespace brantor
