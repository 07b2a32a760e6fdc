/*
 * Extends a rental profile with a chain of assumed leases, each starting where the void after the
 * last one ends. The profile must already hold a relet or rent free row to start from. Active is
 * not consulted here, so the choice to call rests with the caller.
 */
#include "core/profiles/recurring_lease.h"

#include "core/profiles/rental_profile.h"
#include "core/runtime/error.h"
#include "core/runtime/money.h"

namespace brantor {

void VRecurringLease::Assign(const VRecurringLease& source) {
  LeaseTerm = source.LeaseTerm;
  Active = source.Active;
  FinalVoidPeriod = source.FinalVoidPeriod;
}

void VRecurringLease::AddRelets(VRentalProfile& profile, int reviewYears, TRentBasis basis,
                                double reletPercent, double erv, TDateTime endDate) const {
  int anchor = profile.IndexOfEvent(TRentEvent::Relet);
  if (anchor < 0) anchor = profile.IndexOfEvent(TRentEvent::RentFree);
  if (anchor < 0) RaiseError("Calling Relet must have Relet or RentFree event");
  const Money reletRent = Money::FromDouble(reletPercent / 100 * erv);
  const Money reviewRent = Money::FromDouble(erv);
  TDateTime date = profile.GetRow(anchor).Date;
  while (date < endDate) {
    const TDateTime expiry = PeriodEndDate(LeaseTerm, date);
    // A term of no length (or a negative one) would never reach endDate.
    if (expiry < date) return;
    if (reviewYears > 0) {
      // A review falling on the expiry date is left out.
      for (TDateTime review = IncYear(date, reviewYears); review < expiry;
           review = IncYear(review, reviewYears)) {
        profile.AddRow(TRentEvent::Review, basis, review, reviewRent);
      }
    }
    // The expiry is the lease's last day. With expiry on 31 December 2029 and a void of 6 months,
    // the void starts on 1 January 2030 and the relet on 1 July.
    date = expiry + 1;
    if (FinalVoidPeriod > 0) {
      profile.AddRow(TRentEvent::ExpiryVoid, TRentBasis::Amount, date, Money());
      date = IncMonth(date, FinalVoidPeriod);
    }
    profile.AddRow(TRentEvent::Relet, basis, date, reletRent);
  }
}

}  // namespace brantor
