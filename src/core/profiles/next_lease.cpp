/*
 * Holds the assumptions for the letting after the current lease and turns them into review rows on
 * a rental profile built beforehand. The capitalisation profile is reached through a reference
 * that falls back to the local one.
 */
#include "core/profiles/next_lease.h"

#include "core/profiles/rental_profile.h"
#include "core/runtime/money.h"

namespace brantor {

VNextLease::VNextLease() = default;

VNextLease::VNextLease(const TGUID& capProfileID) : LocalCapProfile(nullptr, capProfileID) {}

void VNextLease::Assign(const VNextLease& source) {
  LocalCapProfile.Assign(source.LocalCapProfile);
  CapProfileID.Assign(source.CapProfileID);
  RentFreePeriod = source.RentFreePeriod;
  ReviewFrequency = source.ReviewFrequency;
  ReletProbability = source.ReletProbability;
}

VCapProfile& VNextLease::GetCapProfile() {
  return CapProfileID.Get();
}

void VNextLease::AddReviews(VRentalProfile& profile, TRentBasis basis, double erv,
                            TDateTime endDate) const {
  // A frequency of zero or less would never move the date to endDate.
  if (ReviewFrequency <= 0) return;
  int letting = profile.LastIndexOfEvent(TRentEvent::Relet);
  if (letting < 0) letting = profile.LastIndexOfEvent(TRentEvent::RentFree);
  if (letting < 0) return;
  const Money rent = Money::FromDouble(ReletProbability / 100 * erv);
  TDateTime date = profile.GetRow(letting).Date;
  // From a letting in 2020 with a frequency of 5 and an endDate in 2032, the rows fall in 2025,
  // 2030 and 2035.
  while (date < endDate) {
    date = IncYear(date, ReviewFrequency);
    profile.AddRow(TRentEvent::Review, basis, date, rent);
  }
}

}  // namespace brantor
