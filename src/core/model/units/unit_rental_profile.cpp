// The rental-profile operations of VUnit: building and merging its profile, projecting it past
// the current lease, growth, indexation and break events.
#include "core/model/settings/model_options.h"
#include "core/model/units/calc_unit_rental_profile.h"
#include "core/model/units/unit.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/indexation.h"
#include "core/profiles/normal_profile.h"
#include "core/runtime/date_time.h"

namespace brantor {

void VUnit::CalcRowAmount(VRentalRow& row) const {
  switch (row.Basis) {
    case TRentBasis::Current:
      row.Amount = CurrentRent.ToDouble();
      break;
    case TRentBasis::Anticipated:
      // This is the rent as entered, without the conditions and the fallback to the current rent
      // that GetAnticipatedRent applies.
      row.Amount = AnticipatedRent;
      break;
    case TRentBasis::ERV:
      row.Amount = GetGearedERV();
      break;
    case TRentBasis::FullERV:
      row.Amount = ERV.Value;
      break;
    default:
      break;
  }
}

void VUnit::CalcRentalProfile(TDateTime date, const VModelOptions& options) {
  // The calculator leads back to this unit: its Build and Merge call BuildAutoProfile and
  // MergeAutoProfile with these options.
  VCalcUnitRentalProfile calculator(*this, options);
  RentalProfile.Calculate(calculator, date);
}

void VUnit::BuildAutoProfile(VRentalProfile& profile, TDateTime date,
                             const VModelOptions& options) const {
  // The final void and the relet rent-free period come through the assumptions, not straight from
  // the unit's own fields.
  const VNormalProfile automatic(*this, Assumptions.GetFinalVoid().GetFinalVoidPeriod(),
                                 Assumptions.GetReletRentFree().GetReletRentFreePeriod(),
                                 options.RentFreeERV);
  automatic.Build(profile, date);
}

void VUnit::MergeAutoProfile(VRentalProfile& profile, TDateTime date,
                             const VModelOptions& options) const {
  // The result is built apart from profile, because the user's rows in profile are still needed as
  // the source of the merge.
  VRentalProfile merged;
  BuildAutoProfile(merged, date, options);
  // The automatic relets and reviews must go before the merge, or they would stand beside the
  // user's own.
  merged.RemoveEvents({TRentEvent::Relet, TRentEvent::Review});
  merged.MergeEvents(profile, {TRentEvent::Relet, TRentEvent::Review, TRentEvent::Step});
  merged.Auto = false;
  profile.Assign(merged);
  // Merged rows may carry amounts from earlier rents. A row on the ERV basis, with an ERV of 100
  // and gearing of 90, is set to 90 here.
  for (int i = 0; i < profile.GetCount(); ++i) CalcRowAmount(profile.GetRow(i));
}

void VUnit::UpdateNextReviewDate(TDateTime date) {
  // The review is looked up in the stored rental profile, so that has to be calculated first.
  const int review = RentalProfile.IndexAfter({TRentEvent::Review}, date);
  if (review >= 0) NextReviewDate = RentalProfile.GetRow(review).Date;
}

void VUnit::ApplyInitialVoid(TDateTime date) {
  if (InitialVoidPeriod <= 0) return;
  // With a void of 3 months, a date of 1 January moves the lease start to 1 April. Without a void,
  // both the lease and the current rent stay as they are.
  Lease.MoveStartDate(IncMonth(date, InitialVoidPeriod));
  CurrentRent = Money();
}

void VUnit::BuildProjectedProfile(VRentalProfile& profile, TDateTime date, TDateTime endDate,
                                  const VModelOptions& options) {
  CalcRentalProfile(date, options);
  // The later lettings are added to the caller's copy, so RentalProfile itself keeps only what
  // CalcRentalProfile put there.
  profile.Assign(RentalProfile);
  // The two ways of continuing exclude each other: an active recurring lease adds relets up to
  // endDate, otherwise the next lease adds its reviews.
  if (RecurringLease.Active) {
    RecurringLease.AddRelets(profile, NextLease.ReviewFrequency, TRentBasis::FullERV,
                             NextLease.ReletProbability, ERV.Value, endDate);
  } else {
    NextLease.AddReviews(profile, TRentBasis::FullERV, ERV.Value, endDate);
  }
}

void VUnit::ApplyGrowth(const VRateProfile& growthProfile, VRentalProfile& profile,
                        TDateTime fromDate, TDateTime toDate, TWorking working) const {
  // Only rows on the two ERV bases grow; rows on the current or anticipated rent keep their
  // amounts.
  profile.ProjectAmounts(growthProfile, {TRentBasis::ERV, TRentBasis::FullERV}, fromDate, toDate,
                         Lease.UpwardOnly, working);
}

void VUnit::ApplyIndexation(VRentalProfile& profile, TDateTime date, TDateTime endDate) const {
  VIndexation indexation(profile, IndexationOptions, date);
  indexation.Calculate(Assumptions.GetIndexation().GetIndexationProfile(), endDate);
}

void VUnit::AddBreakEvents(VDCFCostEvents& events, TDateTime startDate, TDateTime endDate) const {
  const VBreak* active = Breaks.GetActiveBreak();
  if (active == nullptr) return;
  // A relative break falls the given years into the lease, whatever date was last typed for it.
  const TDateTime date = active->GetBreakDate(Lease.StartDate);
  // Both ends count, so a break on startDate or on endDate is still added.
  if (date < startDate || date > endDate) return;
  // Equal flags mean a mutual break, whether both are set or neither is, and both events are then
  // added on the same date.
  const bool mutual = active->Landlord == active->Tenant;
  if (active->Landlord || mutual) events.AddEvent(TTriggerEvent::LandlordBreak, date);
  if (active->Tenant || mutual) events.AddEvent(TTriggerEvent::TenantBreak, date);
}

}  // namespace brantor
