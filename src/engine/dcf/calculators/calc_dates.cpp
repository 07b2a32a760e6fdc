/*
 * Turns the timing rule of a cost into events, each with a due date, a date on which rent is read
 * and a spread in months. Four hidden calculators sit behind the factories of VCalcDates, for
 * recurring, single, triggered and void-period costs. GenerateEvents has to run before
 * AdjustAmount and the same list be passed on, because a recurring total is shared over the number
 * of events. Objects taken by reference are borrowed and must outlive the calculator.
 */
#include "engine/dcf/calculators/calc_dates.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/recurrence.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/dates.h"

namespace brantor {

namespace {

class VCalcRecurring : public VCalcDates {
 public:
  VCalcRecurring(VRecurrence& recurrence, int spreadMonths)
      : recurrence_(recurrence), spreadMonths_(spreadMonths) {}

  // With dates three months apart, a spread of 2 is kept, while a spread of 3 becomes 0 and each
  // occurrence is paid in one sum.
  void GenerateEvents(VDCFEvents& events, TDateTime startDate, TDateTime endDate) override {
    VDates dates;
    recurrence_.GetDates(dates, startDate, endDate);
    // Spread as long as the interval or longer, one occurrence would run into the next.
    const int spread = spreadMonths_ < recurrence_.GetIntervalMonths() ? spreadMonths_ : 0;
    for (int i = 0; i < dates.Count(); ++i) events.push_back({dates[i], dates[i], spread});
  }

  // A yearly 12,000 with four periods a year gives 3,000 an occurrence; a total of 12,000 over
  // five events gives 2,400. No periods or no events would mean dividing by zero, so the amount is
  // then returned whole.
  double AdjustAmount(const VDCFEvents& events, double amount) override {
    switch (recurrence_.Amount) {
      case TRecurrenceAmount::Annual: {
        const int periods = recurrence_.GetPeriodsPerYear();
        return periods != 0 ? amount / periods : amount;
      }
      case TRecurrenceAmount::Total:
        return events.empty() ? amount : amount / static_cast<double>(events.size());
    }
    return amount;
  }

 private:
  VRecurrence& recurrence_;
  int spreadMonths_;
};

class VCalcNonRecurring : public VCalcDates {
 public:
  VCalcNonRecurring(TDateTime date, int spreadMonths) : date_(date), spreadMonths_(spreadMonths) {}

  void GenerateEvents(VDCFEvents& events, TDateTime startDate, TDateTime endDate) override {
    events.clear();
    if (startDate <= date_ && date_ <= endDate) events.push_back({date_, date_, spreadMonths_});
  }

 private:
  TDateTime date_;
  int spreadMonths_;
};

class VCalcTriggered : public VCalcDates {
 public:
  VCalcTriggered(const VDCFCostEvents& costEvents, int spreadMonths, TCostBasis basis,
                 const VTrigger& trigger)
      : costEvents_(costEvents), spreadMonths_(spreadMonths), basis_(basis), trigger_(trigger) {}

  void GenerateEvents(VDCFEvents& events, TDateTime, TDateTime) override {
    for (int i = 0; i < costEvents_.Count(); ++i) {
      const VDCFCostEvent& event = costEvents_.GetEvent(i);
      if (!trigger_.Contains(event.Kind)) continue;
      // The rent a break cuts off is the one passing the day before it.
      const bool dayBefore =
          event.Kind == TTriggerEvent::LandlordBreak ||
          (event.Kind == TTriggerEvent::TenantBreak && basis_ == TCostBasis::PassingRent);
      // The due date stays that of the event and only the rent date moves. A landlord's break on
      // 25 March falls due on the 25th but reads the rent of the 24th.
      events.push_back({event.Date, dayBefore ? event.Date - 1 : event.Date, spreadMonths_});
    }
  }

 private:
  const VDCFCostEvents& costEvents_;
  int spreadMonths_;
  TCostBasis basis_;
  const VTrigger& trigger_;
};

class VCalcVoidPeriod : public VCalcDates {
 public:
  VCalcVoidPeriod(const VRentalProfile& rentalProfile, const VVoidPeriod& voidPeriod)
      : profile_(rentalProfile), voidPeriod_(voidPeriod) {}

  void GenerateEvents(VDCFEvents& events, TDateTime startDate, TDateTime) override {
    static constexpr std::array<std::pair<TVoidPeriodKind, TRentEvent>, 3> kKinds{
        {{TVoidPeriodKind::InitialVoid, TRentEvent::InitialVoid},
         {TVoidPeriodKind::FinalVoid, TRentEvent::ExpiryVoid},
         {TVoidPeriodKind::RentFree, TRentEvent::RentFree}}};
    // Events come out kind by kind, so a list drawn from several kinds need not be in date order.
    for (const auto& [kind, rentEvent] : kKinds) {
      if (!voidPeriod_.Contains(kind)) continue;
      // A void's length runs to the date of the next row, so the last row, having none after it,
      // is left out of the loop.
      for (int i = 0; i + 1 < profile_.GetCount(); ++i) {
        const VRentalRow& row = profile_.GetRow(i);
        // The window's start is compared with the row's own date, before the start delay is added.
        if (row.Event != rentEvent || row.Date < startDate) continue;
        // A void from 1 January with its next row on 1 July, a start delay of 1 and an end delay
        // of 2 falls due on 1 February, spread over 6 + 2 = 8 months. The start delay moves the
        // payments without shortening the spread.
        const TDateTime date = IncMonth(row.Date, voidPeriod_.StartDelay);
        // Added wide: a damaged delay must not overflow; the spread is bounded when paid.
        const std::int64_t months =
            std::int64_t{MonthsBetween(profile_.GetRow(i + 1).Date, row.Date)} +
            voidPeriod_.EndDelay;
        // An end delay negative enough to outweigh the void gives 0: three months with a delay of
        // -5 is paid in one sum. The clamp comes before the cast, so the narrower type can hold
        // the result.
        events.push_back(
            {date, date,
             static_cast<std::int32_t>(std::clamp<std::int64_t>(months, 0, kMaxSpreadMonths))});
      }
    }
  }

 private:
  const VRentalProfile& profile_;
  const VVoidPeriod& voidPeriod_;
};

}  // namespace

// By default the amount already is that of one occurrence; the recurring calculator is the one
// here that divides it.
double VCalcDates::AdjustAmount(const VDCFEvents&, double amount) {
  return amount;
}

std::unique_ptr<VCalcDates> VCalcDates::CreateRecurring(VRecurrence& recurrence, int spreadMonths) {
  return std::make_unique<VCalcRecurring>(recurrence, spreadMonths);
}

std::unique_ptr<VCalcDates> VCalcDates::CreateNonRecurring(TDateTime date, int spreadMonths) {
  return std::make_unique<VCalcNonRecurring>(date, spreadMonths);
}

std::unique_ptr<VCalcDates> VCalcDates::CreateTriggered(const VDCFCostEvents& costEvents,
                                                        int spreadMonths, TCostBasis basis,
                                                        const VTrigger& trigger) {
  return std::make_unique<VCalcTriggered>(costEvents, spreadMonths, basis, trigger);
}

std::unique_ptr<VCalcDates> VCalcDates::CreateVoidPeriod(const VRentalProfile& rentalProfile,
                                                         const VVoidPeriod& voidPeriod) {
  return std::make_unique<VCalcVoidPeriod>(rentalProfile, voidPeriod);
}

}  // namespace brantor
