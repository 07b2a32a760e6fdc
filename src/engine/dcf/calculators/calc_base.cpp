/*
 * Supplies the base figure for a geared head rent, either a rental value with optional growth or
 * the rent a profile passes. Callers see just the VCalcBase interface and its two factories. Both
 * calculators borrow their profile, which must therefore outlive them, and work the figure out
 * afresh on each call.
 */
#include "engine/dcf/calculators/calc_base.h"

#include "core/profiles/rate_profile.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/display_text.h"

namespace brantor {

namespace {

class VCalcRentalValue : public VCalcBase {
 public:
  VCalcRentalValue(double rentalValue, const VRateProfile* growthProfile)
      : rentalValue_(rentalValue), growthProfile_(growthProfile) {}

  double GetAmount(std::vector<std::string>* log, TDateTime fromDate,
                   TDateTime toDate) const override {
    // Without a profile, or when the period is empty or reversed, the value comes back ungrown and
    // nothing is logged. Otherwise the projection is a factor: 20,000 with 1.1 gives 22,000.
    if (growthProfile_ == nullptr || toDate <= fromDate) return rentalValue_;
    return rentalValue_ * growthProfile_->GetProjection(log, fromDate, toDate);
  }

 private:
  double rentalValue_;
  const VRateProfile* growthProfile_;
};

class VCalcPassingRent : public VCalcBase {
 public:
  explicit VCalcPassingRent(const VRentalProfile& rentalProfile) : profile_(rentalProfile) {}

  // The start date is ignored, since the profile already holds the rent as it stands at toDate and
  // needs no growth.
  double GetAmount(std::vector<std::string>* log, TDateTime, TDateTime toDate) const override {
    const double rent = profile_.GetAmountAtDate(toDate);
    if (log != nullptr) {
      log->push_back("*** Passing Rent Calculation ***");
      log->push_back("Passing Rent at " + DisplayDateText(toDate) + " is " +
                     DisplayAmountText(rent));
    }
    return rent;
  }

 private:
  const VRentalProfile& profile_;
};

}  // namespace

std::unique_ptr<VCalcBase> VCalcBase::CreateRentalValue(double rentalValue,
                                                        const VRateProfile* growthProfile) {
  return std::make_unique<VCalcRentalValue>(rentalValue, growthProfile);
}

std::unique_ptr<VCalcBase> VCalcBase::CreatePassingRent(const VRentalProfile& rentalProfile) {
  return std::make_unique<VCalcPassingRent>(rentalProfile);
}

}  // namespace brantor
