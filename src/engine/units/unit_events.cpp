/*
 * Collects the dates on which a unit's income changes and turns them into captioned layers whose
 * amounts are filled in elsewhere. Rent events go in before cost events, and a date already taken
 * keeps its first caption, so a rent review and a cost starting on the same date show the review.
 * Sorting waits for CopyTo, when all the events are in.
 */
#include "engine/units/unit_events.h"

#include "core/model/investment/property.h"
#include "core/profiles/rental_profile.h"
#include "engine/income/income_flow.h"

namespace brantor {

void VUnitEvents::AddProfileEvents(const VRentalProfile& profile, const std::string& prefix,
                                   TDateTime date) {
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    // A row on date itself is skipped, as AddRentEvents adds the event for date.
    if (row.Date <= date) continue;
    const std::string event(EnumToText(row.Event));
    Events.AddEvent(prefix.empty() ? event : prefix + " " + event, row.Date);
  }
}

void VUnitEvents::AddRentEvents(TDateTime date) {
  // Room for the events of most units: one a row of the profile and the current rent.
  Events.Reserve(RentalProfile.GetCount() + 1);
  AddProfileEvents(RentalProfile, "", date);
  const VTenure* tenure = Unit.GetTenure();
  if (tenure != nullptr && tenure->HasHeadLease() &&
      tenure->HeadLease->HeadRent == THeadRentMethod::Profile) {
    AddProfileEvents(tenure->HeadLease->RentalProfile, "Head Lease", date);
  }
  // A negative index means no row has begun by date, and the caption is then Current Rent.
  const int current = RentalProfile.IndexAtOrBefore({}, date);
  const bool anticipated =
      current >= 0 && RentalProfile.GetRow(current).Basis == TRentBasis::Anticipated;
  Events.AddEvent(anticipated ? "Anticipated Rent" : "Current Rent", date);
}

void VUnitEvents::AddCostEvents(TDateTime date) {
  for (VCost* cost : Unit.RequireProperty().Costs.Items()) {
    if (cost->Type != TCostType::Income || !cost->IncludeValuation ||
        cost->Schedule != TCostSchedule::Recurring || !cost->AppliesTo(Unit)) {
      continue;
    }
    const TDateTime start = cost->Recurrence.StartDate;
    if (start > date) Events.AddEvent(cost->Name + " Starts", start);
    const TDateTime end = cost->Recurrence.EndDate;
    // An end on or before the start adds nothing; a cost already running at date adds only its
    // end.
    if (end > start && end > date) Events.AddEvent(cost->Name + " Ends", end);
  }
}

// Appends to whatever layers the flow already holds.
void VUnitEvents::CopyTo(VIncomeFlow& flow) {
  Events.Sort();
  flow.ReserveLayers(flow.GetCount() + Events.GetCount());
  for (int i = 0; i < Events.GetCount(); ++i) {
    const VEvent& event = Events.GetEvent(i);
    VIncome& layer = flow.AddLayer();
    layer.Date = event.Date;
    layer.Event = event.Text;
  }
}

void VUnitEvents::Build(VIncomeFlow& flow, TDateTime date) {
  AddRentEvents(date);
  AddCostEvents(date);
  CopyTo(flow);
  flow.ReviewDate = RentalProfile.GetNextReviewDate(date);
  flow.LettingDate = RentalProfile.GetLastLettingDate();
}

}  // namespace brantor
