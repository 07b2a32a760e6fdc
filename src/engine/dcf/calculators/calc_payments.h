#pragma once

#include <memory>
#include <string>

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/dcf/calculators/calc_dates.h"

namespace brantor {

class VAreaSchedule;
class VPayment;
class VPaymentLog;
class VPaymentList;
class VRateProfile;
class VRentalProfile;

// Decides how much each occurrence of a cost is, explains it and spreads it over its months.
class VCalcPayments {
 public:
  VCalcPayments() = default;
  virtual ~VCalcPayments() = default;
  VCalcPayments(const VCalcPayments&) = delete;
  VCalcPayments& operator=(const VCalcPayments&) = delete;

  // Empties payments and fills them with the occurrences dates finds from startDate to endDate.
  // An amount beyond the range of numbers raises an error naming Item.
  void Calculate(VCalcDates& dates, VPaymentList& payments, TDateTime startDate, TDateTime endDate);

  // Amount a time, apportioned by share (a fraction), grown from the window's start.
  static std::unique_ptr<VCalcPayments> CreateAmount(const VRateProfile* growthProfile,
                                                     double amount, double share);
  // A percentage of the rent passing on each occurrence's rent date.
  static std::unique_ptr<VCalcPayments> CreatePassingRent(const VRentalProfile& rentalProfile,
                                                          double percentage);
  // A percentage of the rental value, grown from baseDate.
  static std::unique_ptr<VCalcPayments> CreateRentalValue(const VRateProfile* growthProfile,
                                                          double rentalValue, double percentage,
                                                          TDateTime baseDate);
  // A yearly rate on the area, grown from the window's start; nothing on no area.
  static std::unique_ptr<VCalcPayments> CreateRate(const VAreaSchedule& areaSchedule,
                                                   const VRateProfile* growthProfile, double rate);

  std::string Item;                      // what the payments are for, as errors name it
  TWorking Working = TWorking::Written;  // whether each payment explains itself

 protected:
  // The amount of one occurrence, its explanation written to log when one is given.
  virtual double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events,
                                  const VDCFEvent& event, VPaymentLog* log,
                                  TDateTime startDate) = 0;
  // False when nothing at all is to be paid.
  virtual bool Pays() const { return true; }

 private:
  void Spread(VPaymentList& payments, VPayment& first, const VDCFEvent& event, double amount);
};

}  // namespace brantor
