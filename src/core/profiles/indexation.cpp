/*
 * Raises a rental profile's rent year by year with an index and logs the working. A run finds the
 * lease start, creates an event and an Indexation row for each free anniversary, then walks the
 * rows in date order. The walk carries the rent in force, the previous row's date and the
 * accumulated rate from row to row. Rows find their events by date, so BuildEvents must finish
 * before the walk begins. Rates are fractions here while the options hold percent, hence the
 * divisions by 100.
 */
#include "core/profiles/indexation.h"

#include <utility>

#include "core/enums/enum_names.h"
#include "core/profiles/indexation_options.h"
#include "core/profiles/rate_profile.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

// A value already in percent.
std::string PercentText(double percent) {
  return DisplayNumberText("0.000%", percent);
}

}  // namespace

VIndexation::VIndexation(VRentalProfile& rentalProfile, const VIndexationOptions& options,
                         TDateTime date)
    : rentalProfile_(rentalProfile), options_(options), startDate_(date) {
  // Old Indexation rows go first: were their dates in rowDates_, BuildEvents would take those
  // anniversaries as occupied and add no events for them.
  rentalProfile_.RemoveEvents({TRentEvent::Indexation});
  rowDates_.SetSorted(true);
  for (int i = 0; i < rentalProfile_.GetCount(); ++i) rowDates_.Add(rentalProfile_.GetRow(i).Date);
}

void VIndexation::Calculate(const VRateProfile& indexProfile, TDateTime endDate) {
  FindBaseRent();
  if (!(leaseStart_ > 0)) return;
  LogOptions();
  BuildEvents(endDate);
  for (int i = 0; i < rentalProfile_.GetCount(); ++i) {
    WalkRow(indexProfile, rentalProfile_.GetRow(i));
  }
}

void VIndexation::FindBaseRent() {
  int index = rentalProfile_.IndexOfEvent(TRentEvent::LeaseStart);
  if (index < 0) index = rentalProfile_.IndexOfEvent(TRentEvent::RentFree);
  if (index < 0) {
    AddLine("No lease start date!");
    return;
  }
  const VRentalRow& row = rentalProfile_.GetRow(index);
  leaseStart_ = row.Date;
  AddLine("Lease start date of " + DisplayDateText(leaseStart_));
  if (leaseStart_ > startDate_) {
    baseRent_ = row.Amount;
    startDate_ = leaseStart_;
  } else {
    // A lease already running has at the calculation date a rent indexed up to then: only the
    // anniversaries after that date may raise it again.
    baseRent_ = rentalProfile_.GetAmountAtDate(startDate_);
  }
  // The base rent serves the log and GetBaseRent only; the walk takes its rents from the rows.
  AddLine("Base Rent " + DisplayAmountText(baseRent_));
}

void VIndexation::LogOptions() {
  AddLine("Start date " + DisplayDateText(startDate_));
  if (options_.Threshold > 0) AddLine("Threshold " + PercentText(options_.Threshold));
  if (options_.Discount > 0) AddLine("Discount " + PercentText(options_.Discount));
  if (options_.Additional > 0) AddLine("Additional " + PercentText(options_.Additional));
  if (options_.Holiday > 0) AddLine("Holiday of " + std::to_string(options_.Holiday) + " months");
}

void VIndexation::BuildEvents(TDateTime endDate) {
  const TDateTime firstAnniversary = FirstAnniversary();
  TDateTime anniversary = firstAnniversary;
  AddLine("Indexation occurs on anniversary of " + DisplayDateText(anniversary));
  if (!IsEmptyDate(endDate)) {
    AddLine("End date specified of " + DisplayDateText(endDate));
  } else {
    // The row found by FindBaseRent guarantees at least one date here, and sorting makes the last
    // one the latest.
    endDate = rowDates_[rowDates_.Count() - 1];
    AddLine("No end date specified - indexation applied until end of rental profile " +
            DisplayDateText(endDate));
  }
  // A row already on an anniversary sets the rent there itself.
  for (; anniversary < endDate; anniversary = IncYear(anniversary, 1)) {
    // The lease start is no anniversary and the end date is excluded: a lease from 25 March 2020
    // with an end date of 25 March 2023 gets events on 25 March 2021 and 2022, if no other row has
    // those dates.
    if (anniversary > leaseStart_ && rowDates_.IndexOf(anniversary) < 0) {
      events_.AddDate(anniversary);
    }
  }
  // Done while events_ holds anniversaries alone, before WalkRow adds reviews and lease starts. An
  // 18-month holiday from 25 March 2020 leaves 18 months on the 2021 anniversary, 6 on the 2022
  // one and 0 on the 2023 one.
  events_.SetHolidays(options_.Holiday, leaseStart_, firstAnniversary != leaseStart_);
  events_.AddRows(rentalProfile_);
}

TDateTime VIndexation::FirstAnniversary() const {
  if (!options_.OverrideAnniversary) return leaseStart_;
  const YearMonthDay start = DecodeDate(leaseStart_);
  const int month = options_.Month != 0 ? options_.Month : start.Month;
  const int day = options_.Day != 0 ? options_.Day : start.Day;
  // Day and month go together, the day cut to the month's length: the 31st falls on the last
  // day of shorter months rather than failing.
  const TDateTime anniversary = EncodeDateClamped(start.Year, month, day);
  // A date before the lease start moves to the next year: 24 June for a lease from 29 September
  // 2020 gives 24 June 2021.
  return anniversary < leaseStart_ ? EncodeDateClamped(start.Year + 1, month, day) : anniversary;
}

void VIndexation::WalkRow(const VRateProfile& indexProfile, VRentalRow& row) {
  if (row.Event == TRentEvent::Indexation) {
    IndexRow(indexProfile, row);
  } else {
    // Every row's amount is the rent from its date on: rent free, steps and voids included,
    // so the next anniversary indexes the rent then in force.
    currentRent_ = row.Amount;
    if (row.Event == TRentEvent::Review || row.Event == TRentEvent::Relet) {
      // AddEvent raises on a date already taken; anniversaries cannot clash with this row, since
      // BuildEvents passed over dates that have one.
      VIndexationEvent& event = events_.AddEvent(row.Date);
      event.Amount = currentRent_;
      event.Log.push_back(std::string(EnumToText(row.Event)) + " - resetting to market rent of " +
                          DisplayAmountText(currentRent_));
    } else if (row.Event == TRentEvent::LeaseStart) {
      VIndexationEvent& event = events_.AddEvent(row.Date);
      event.Amount = row.Amount;
      event.Log.push_back("Lease start");
    }
  }
  // Moves on after anniversaries in a holiday or before the start too, so the index growth up to
  // them is not caught up later.
  previousDate_ = row.Date;
}

void VIndexation::IndexRow(const VRateProfile& indexProfile, VRentalRow& row) {
  VIndexationEvent* event = events_.FindEvent(row.Date);
  if (event == nullptr) RaiseError("Cannot find indexation event at " + DisplayDateText(row.Date));
  std::vector<std::string>& log = event->Log;
  if (!(event->Date > startDate_)) {
    event->Amount = currentRent_;
    log.push_back("Indexation not yet started");
  } else if (event->HolidayMonthsLeft > 0) {
    event->Amount = currentRent_;
    log.push_back("Indexation holiday, " + std::to_string(event->HolidayMonthsLeft) +
                  " months left");
  } else {
    const double periodRate = indexProfile.GetEffectiveRate(&log, previousDate_, row.Date);
    accumulatedRate_ += periodRate;
    const std::string accumulatedText = "Accumulated rate " + PercentText(accumulatedRate_ * 100);
    const std::string thresholdText = " threshold of " + PercentText(options_.Threshold);
    // Meeting the threshold exactly counts as reached. With a threshold of 5 and two years at 3%,
    // the first year's 0.03 falls short and the second's 0.06 passes: a rent of 10,000 becomes
    // 10,600 with ThresholdReset, which applies the whole 6%, and 10,300 without it, which applies
    // that year's 3%.
    const bool reached = !(accumulatedRate_ < options_.Threshold / 100);
    double appliedRate = 0;
    double newRent = currentRent_;
    if (!reached) {
      log.push_back(accumulatedText + " has not yet reached" + thresholdText);
    } else {
      log.push_back(accumulatedText + " has reached/exceeded" + thresholdText);
      appliedRate = AppliedRate(periodRate, log);
      newRent = currentRent_ * (1 + appliedRate);
      log.push_back("Applying " + PercentText(appliedRate * 100) + " to rent " +
                    DisplayAmountText(currentRent_) + " increases to " +
                    DisplayAmountText(newRent));
    }
    event->Amount = newRent;
    event->PeriodRate = periodRate;
    event->AccumulatedRate = accumulatedRate_;
    event->AppliedRate = appliedRate;
    currentRent_ = newRent;
    if (reached && options_.ThresholdReset) {
      log.push_back("Accumulated rate reset to zero.");
      // Cleared only after AppliedRate has used the sum and the event has stored it.
      accumulatedRate_ = 0;
    }
  }
  row.Amount = event->Amount;
  row.Log = log;
}

// The rate applied once the threshold is reached: the year's, or all accumulated when it is
// reset, discounted, then topped up.
double VIndexation::AppliedRate(double periodRate, std::vector<std::string>& log) const {
  double applied = periodRate;
  if (options_.ThresholdReset) {
    log.push_back("Since accumulated rate will be reset, accumulated rate is now applied.");
    applied = accumulatedRate_;
  }
  if (options_.Discount > 0) {
    // Discount is the share kept, not the share taken off: 4% at a Discount of 80 becomes 3.2%,
    // and an Additional of 1 then makes it 4.2%.
    applied *= options_.Discount / 100;
    log.push_back("Rate discounted by " + PercentText(options_.Discount) + " to " +
                  PercentText(applied * 100));
  }
  // A rate of exactly zero gets no top-up, so the rent stays as it was.
  if (applied != 0 && options_.Additional != 0) {
    log.push_back("Adding top-up of " + PercentText(options_.Additional));
    applied += options_.Additional / 100;
  }
  return applied;
}

}  // namespace brantor
