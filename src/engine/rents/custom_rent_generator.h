#pragma once

#include "core/profiles/rent_received.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "core/runtime/working.h"
#include "engine/payments/payment_list.h"

namespace brantor {

// Turns a rental profile into the dated rent payments of one lease between two dates, on the
// payment dates of a rent-received pattern, in advance or in arrears.
class VCustomRentGenerator {
 public:
  // The profile is not owned: it must outlive the generator. Each payment's explanation lines
  // are written only when the working is asked for. paymentDates, when given, is room for the
  // payment dates that a caller making many generators keeps from one to the next.
  explicit VCustomRentGenerator(const VRentalProfile& rentalProfile,
                                TWorking working = TWorking::Written,
                                VDates* paymentDates = nullptr)
      : rentalProfile_(rentalProfile), working_(working), paymentDates_(paymentDates) {}
  virtual ~VCustomRentGenerator() = default;
  VCustomRentGenerator(const VCustomRentGenerator&) = delete;
  VCustomRentGenerator& operator=(const VCustomRentGenerator&) = delete;

  // Fills payments with the rent from startDate to endDate. With apportionReviews a rent change
  // between two payment dates is shared out by days; with apportionStartExit the payments that
  // straddle the start and the end are cut to the days inside, else dropped.
  virtual void Generate(VRentReceived& rentReceived, VPaymentList& payments, TDateTime startDate,
                        TDateTime endDate, bool apportionReviews, bool apportionStartExit) = 0;

  const VRentalProfile& RentalProfile() const { return rentalProfile_; }
  bool Explains() const { return working_ == TWorking::Written; }

 protected:
  // The pattern's payment dates from one before startDate to one after endDate, and how many
  // payments fall in a year. False, with no dates, when the pattern has no schedule. A pattern
  // paid less than once a year raises EVError: its yearly rent cannot be shared among payments.
  static bool GetPaymentDates(VRentReceived& rentReceived, TDateTime startDate, TDateTime endDate,
                              VDates& dates, int& paymentsPerYear);
  // The room for the payment dates a caller gave, else own.
  VDates& PaymentDates(VDates& own) const { return paymentDates_ != nullptr ? *paymentDates_ : own; }

 private:
  const VRentalProfile& rentalProfile_;
  TWorking working_;
  VDates* paymentDates_;
};

}  // namespace brantor
