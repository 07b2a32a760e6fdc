#pragma once

#include <memory>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "engine/dcf/calculators/dcf_events.h"

namespace brantor {

class VDCFCostEvents;
class VRecurrence;
class VRentalProfile;
class VTrigger;
class VVoidPeriod;

// Decides when a cost falls due in a DCF and over how many months each occurrence is spread.
class VCalcDates {
 public:
  VCalcDates() = default;
  virtual ~VCalcDates() = default;
  VCalcDates(const VCalcDates&) = delete;
  VCalcDates& operator=(const VCalcDates&) = delete;

  // Appends the occurrences from startDate to endDate.
  virtual void GenerateEvents(VDCFEvents& events, TDateTime startDate, TDateTime endDate) = 0;
  // The amount of one occurrence of a cost given as amount.
  virtual double AdjustAmount(const VDCFEvents& events, double amount);

  // Every date of the recurrence, spread only over fewer months than lie between its dates; the
  // amount is a yearly one or a total over the occurrences, as the recurrence says.
  static std::unique_ptr<VCalcDates> CreateRecurring(VRecurrence& recurrence, int spreadMonths);
  // Once, on date, when it lies in the window, ends included.
  static std::unique_ptr<VCalcDates> CreateNonRecurring(TDateTime date, int spreadMonths);
  // On each of the unit's cost events the trigger selects, whatever the window. A landlord's
  // break, and a tenant's break for a cost on passing rent, read the rent of the day before.
  static std::unique_ptr<VCalcDates> CreateTriggered(const VDCFCostEvents& costEvents,
                                                     int spreadMonths, TCostBasis basis,
                                                     const VTrigger& trigger);
  // Through each selected void of the profile from the window's start, delayed and lengthened
  // as the void period says.
  static std::unique_ptr<VCalcDates> CreateVoidPeriod(const VRentalProfile& rentalProfile,
                                                      const VVoidPeriod& voidPeriod);
};

}  // namespace brantor
