/*
 * Generates the rows of a head lease's rental profile from its dates, current rent, ERV and
 * gearing. Build lays out the start and review rows with a basis, then fills in their amounts
 * through CalcRowAmount. Merge runs Build on a scratch profile and brings the user's own events
 * into it.
 */
#include "core/model/tenures/calc_head_lease_rental_profile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/model/tenures/head_lease.h"
#include "core/profiles/rental_profile.h"

namespace brantor {

namespace {

// Dates start + k x frequency years before expiry, each counted from start so that a
// 29 February start does not drift.
std::vector<TDateTime> ReviewDatesFrom(TDateTime start, int frequency, TDateTime expiry) {
  std::vector<TDateTime> dates;
  // Without this guard a frequency of 0 would repeat start for ever and the loop would not end.
  if (frequency <= 0) return dates;
  for (int k = 1;; ++k) {
    const TDateTime date = IncYear(start, std::int64_t{k} * frequency);
    // A review on the expiry date is left out: five-yearly from 1 January 2020 to 1 January 2030
    // gives only 1 January 2025.
    if (date >= expiry) break;
    dates.push_back(date);
  }
  return dates;
}

}  // namespace

void VCalcHeadLeaseRentalProfile::Build(VRentalProfile& profile, TDateTime date) {
  const VHeadLease& head = headLease_;
  const VLease& lease = head.Lease;
  profile.Clear();
  if (lease.StartDate < 0 || lease.ExpiryDate < 0) return;
  const Money gearing = Money::FromDouble(head.Gearing);
  if (head.Geared && lease.ReviewFrequency == 0) {
    profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Geared, lease.StartDate, gearing);
    return;
  }
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, lease.StartDate, head.CurrentRent);

  std::vector<TDateTime> reviews =
      ReviewDatesFrom(lease.StartDate, lease.ReviewFrequency, lease.ExpiryDate);
  const TDateTime next = head.NextReviewDate;
  // A next review off the regular pattern replaces that pattern. For a five-yearly lease from 2020
  // to 2035, a next review in 2026 gives 2026 and 2031; one after expiry leaves no reviews.
  if (next > 0 && next != lease.ExpiryDate && std::ranges::find(reviews, next) == reviews.end()) {
    reviews.clear();
    if (lease.ReviewFrequency > 0 && next < lease.ExpiryDate) {
      reviews.push_back(next);
      for (TDateTime later : ReviewDatesFrom(next, lease.ReviewFrequency, lease.ExpiryDate)) {
        reviews.push_back(later);
      }
    }
  }
  // Rent equal to the ERV does not count as over-rented, so its review goes to ERV.
  const bool overRented = head.CurrentRent.ToDouble() > head.ERV.Value;
  const TRentBasis reviewBasis =
      overRented && lease.UpwardOnly ? TRentBasis::Current : TRentBasis::ERV;
  for (TDateTime review : reviews) {
    if (review < date) {
      profile.AddRow(TRentEvent::Review, TRentBasis::Current, review, Money());
      continue;
    }
    profile.AddRow(TRentEvent::Review, reviewBasis, review, Money());
    // Without gearing the profile ends at the first review on or after date.
    if (!head.Geared) break;
  }

  for (int i = 0; i < profile.GetCount(); ++i) {
    VRentalRow& row = profile.GetRow(i);
    CalcRowAmount(row, date);
    // Must follow CalcRowAmount, whose amount it replaces: past and future reviews alike hold the
    // gearing percentage, while the start row keeps the current rent.
    if (head.Geared && row.Event == TRentEvent::Review) {
      row.Basis = TRentBasis::Geared;
      row.Amount = gearing.ToDouble();
    }
  }
}

void VCalcHeadLeaseRentalProfile::Merge(VRentalProfile& profile, TDateTime date) {
  VRentalProfile merged;
  Build(merged, date);
  // The generated reviews are dropped so that only the user's own appear.
  merged.RemoveEvents({TRentEvent::Review});
  merged.MergeEvents(profile, {TRentEvent::Review, TRentEvent::Step});
  merged.Auto = profile.Auto;
  profile.Assign(merged);
}

void VCalcHeadLeaseRentalProfile::CalcRowAmount(VRentalRow& row, TDateTime /*date*/) {
  if (row.Basis == TRentBasis::ERV) {
    row.Amount = headLease_.ERV.Value;
  } else if (row.Basis == TRentBasis::Current) {
    row.Amount = headLease_.CurrentRent.ToDouble();
  }
}

}  // namespace brantor
