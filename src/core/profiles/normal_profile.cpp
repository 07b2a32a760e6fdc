/*
 * Builds a unit's rental profile by appending rows in stages: what precedes and opens the lease,
 * the reviews up to the term end, then the void and relet. The stages read the unit's lease facts
 * afresh and share only the profile, so their order sets the order of the rows. Build then
 * rewrites one review row when a review is still outstanding, which is why it looks for that row
 * last. Dates before or after the given date decide between current rent and rental value.
 */
#include "core/profiles/normal_profile.h"

#include <cstdint>

#include "core/profiles/lease.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/unit_lease_facts.h"
#include "core/runtime/money.h"

namespace brantor {

namespace {

// Converted to Money so that it can be compared with the current rent as well as stored in a row.
Money GearedERV(const IUnitLeaseFacts& unit) {
  return Money::FromDouble(unit.GetGearedERV());
}

}  // namespace

VNormalProfile::VNormalProfile(const IUnitLeaseFacts& unit, std::int32_t finalVoid,
                               std::int32_t reletRentFree, bool rentFreeERV)
    : unit_(unit),
      reletRentFree_(reletRentFree),
      finalVoid_(finalVoid),
      rentFreeERV_(rentFreeERV) {}

void VNormalProfile::Build(VRentalProfile& profile, TDateTime date) const {
  profile.Clear();
  const VLease& lease = unit_.GetLease();
  // A negative date or a start after the expiry leaves the profile empty, since it has already
  // been cleared.
  if (lease.StartDate < 0 || lease.ExpiryDate < 0 || lease.StartDate > lease.ExpiryDate) return;
  AddStartRows(profile, date);
  const TDateTime termEnd = unit_.GetTermEndDate();
  AddReviewRows(profile, termEnd, date);
  AddEndRows(profile, termEnd);
  if (unit_.HasOutstandingRR()) {
    // The outstanding review has passed but its rent is not settled, so its row takes the
    // anticipated rent in place of the amount set by AddReviewRows.
    const int review = profile.IndexAtOrBefore({TRentEvent::Review}, date);
    if (review >= 0) {
      VRentalRow& row = profile.GetRow(review);
      row.Basis = TRentBasis::Anticipated;
      row.Amount = unit_.GetAnticipatedRentAsEntered();
    }
  }
}

void VNormalProfile::AddStartRows(VRentalProfile& profile, TDateTime date) const {
  const TDateTime start = unit_.GetLease().StartDate;
  const int rentFree = unit_.GetRentFreePeriod();
  const Money current = unit_.GetCurrentRent();
  const Money geared = GearedERV(unit_);
  const TDateTime rentFreeEnd = IncMonth(start, rentFree);
  // A lease still to start needs a row at date itself, to cover the time until the start. Its own
  // rent is then the geared ERV, not the current rent.
  if (start > date) {
    if (unit_.IsHoldingOver()) {
      profile.AddRow(TRentEvent::HoldingOver, TRentBasis::Current, date, current);
    } else {
      profile.AddRow(TRentEvent::InitialVoid, TRentBasis::Amount, date, Money());
    }
    if (rentFree <= 0) {
      profile.AddRow(TRentEvent::LeaseStart, TRentBasis::ERV, start, geared);
      return;
    }
    profile.AddRow(TRentEvent::RentFree, TRentBasis::Amount, start, Money());
    profile.AddRow(TRentEvent::Step, TRentBasis::ERV, rentFreeEnd, geared);
    return;
  }
  if (rentFree <= 0) {
    profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, start, current);
    return;
  }
  profile.AddRow(TRentEvent::RentFree, TRentBasis::Amount, start, Money());
  // The ERV is taken only while the rent free is still running at date; one that ends on date
  // already steps to the current rent.
  if (rentFreeERV_ && date < rentFreeEnd) {
    profile.AddRow(TRentEvent::Step, TRentBasis::ERV, rentFreeEnd, geared);
  } else {
    profile.AddRow(TRentEvent::Step, TRentBasis::Current, rentFreeEnd, current);
  }
}

bool VNormalProfile::OnLeaseCycle(TDateTime review, TDateTime termEnd) const {
  const VLease& lease = unit_.GetLease();
  TMonthSteps fromStart(lease.StartDate);
  // Ends only because AddReviewRows has ruled out a cycle of zero or less: each pass then moves
  // nearer to termEnd. The start itself, k = 0, does not count as a review.
  for (int k = 1;; ++k) {
    const TDateTime onCycle = fromStart.AfterYears(std::int64_t{k} * lease.ReviewFrequency);
    if (onCycle >= termEnd) return false;
    if (onCycle == review) return true;
  }
}

void VNormalProfile::AddReviewRows(VRentalProfile& profile, TDateTime termEnd,
                                   TDateTime date) const {
  const VLease& lease = unit_.GetLease();
  const int cycle = lease.ReviewFrequency;
  if (cycle <= 0) return;
  // A known next review off the cycle from the lease start sets a cycle of its own.
  const TDateTime next = unit_.GetNextReviewDate();
  const bool ownCycle = next > 0 && next != lease.ExpiryDate && !OnLeaseCycle(next, termEnd);
  const TDateTime anchor = ownCycle ? next : lease.StartDate;
  const bool overRented = unit_.GetCurrentRent() > GearedERV(unit_);
  // An over-rented unit on an upward only lease keeps its current rent at future reviews, as the
  // rent cannot fall to the ERV.
  const TRentBasis futureBasis =
      overRented && lease.UpwardOnly ? TRentBasis::Current : TRentBasis::ERV;
  const int rowsBefore = profile.GetCount();
  // The reviews are made as they are added, in date order, rather than listed first.
  TMonthSteps fromAnchor(anchor);
  // A cycle of its own includes its anchor, so k starts at 0. With a start in March 2020, a cycle
  // of 5, a next review in June 2023 and a term end in 2035, the reviews fall in June 2023, 2028
  // and 2033.
  for (int k = ownCycle ? 0 : 1;; ++k) {
    const TDateTime review = fromAnchor.AfterYears(std::int64_t{k} * cycle);
    if (review >= termEnd) break;
    if (review <= lease.StartDate) continue;
    profile.AddRow(TRentEvent::Review, review >= date ? futureBasis : TRentBasis::Current, review,
                   Money());
  }
  if (profile.GetCount() == rowsBefore) return;
  // Covers the start rows as well as the reviews, but only when a review was added. The end rows
  // come later and keep the amounts they are given.
  for (int i = 0; i < profile.GetCount(); ++i) unit_.CalcRowAmount(profile.GetRow(i));
}

void VNormalProfile::AddEndRows(VRentalProfile& profile, TDateTime termEnd) const {
  TDateTime relet = termEnd;
  if (finalVoid_ > 0) {
    profile.AddRow(TRentEvent::ExpiryVoid, TRentBasis::Amount, termEnd, Money());
    // The void pushes the relet back, and with it the step after any rent free.
    relet = IncMonth(termEnd, finalVoid_);
  }
  const Money reletRent = Money::FromDouble(unit_.GetReletProbability() / 100 * unit_.GetERV());
  if (reletRentFree_ < 1) {
    profile.AddRow(TRentEvent::Relet, TRentBasis::FullERV, relet, reletRent);
    return;
  }
  profile.AddRow(TRentEvent::RentFree, TRentBasis::Amount, relet, Money());
  profile.AddRow(TRentEvent::Step, TRentBasis::FullERV, IncMonth(relet, reletRentFree_), reletRent);
}

}  // namespace brantor
