/*
 * Answers questions about one unit at a date and manages lists of units. Most answers are worked
 * out on demand from the lease, breaks, rents and assumptions, so they follow edits at once, but
 * the rent at a date is read from the stored rental profile, which must be calculated first. The
 * dates build on each other: the break date decides the term end, and the term end decides the
 * relet and overage dates. Currency, costs and the long caption come from the owning property, so
 * those calls raise an error for a unit outside one.
 */
#include "core/model/units/unit.h"

#include <algorithm>

#include "core/model/investment/property.h"
#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/period.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

// No lease runs on for ever: term ends are held within two centuries of the start year.
constexpr int kMaxTermYears = 200;

}  // namespace

VUnit::VUnit(VObjectList* ownerList) : VUnit(ownerList, VUnitIdentities{}, CurrentYear()) {}

VUnit::VUnit(VObjectList* ownerList, const VUnitIdentities& ids, int profileStartYear)
    : VRentProducer(ownerList, ids.Unit),
      NextLease(ids.NextLeaseCapProfile),
      LocalGrowthProfile(nullptr, ids.GrowthProfile, profileStartYear),
      LocalIndexationProfile(nullptr, ids.IndexationProfile, profileStartYear),
      LocalCapProfile(nullptr, ids.CapProfile) {
  NextLease.ReviewFrequency = 5;
  NextLease.ReletProbability = 100;
}

VUnit::~VUnit() {
  if (workingCopy_) return;
  if (VProperty* property = GetProperty()) property->ClearSheets();
}

// The working-copy mark is left out, so giving a dialog's edits back to the listed unit does not
// turn that unit into a working copy. Assumptions is left out too, as it is bound to this unit
// when the unit is made.
void VUnit::Assign(const VUnit& source) {
  VRentProducer::Assign(source);
  SourceID.Assign(source.SourceID);
  Ref = source.Ref;
  HoldingOver = source.HoldingOver;
  Include = source.Include;
  Address = source.Address;
  Tenant = source.Tenant;
  ParentCompany = source.ParentCompany;
  Gearing = source.Gearing;
  AnticipatedRent = source.AnticipatedRent;
  OutstandingRR = source.OutstandingRR;
  LeaseType = source.LeaseType;
  IndexationScope = source.IndexationScope;
  InitialVoidPeriod = source.InitialVoidPeriod;
  FinalVoidPeriod = source.FinalVoidPeriod;
  RentFreePeriod = source.RentFreePeriod;
  Notes = source.Notes;
  SICCode = source.SICCode;
  ActivityCode = source.ActivityCode;
  TenureRef.Assign(source.TenureRef);
  LocalGrowthProfile.Assign(source.LocalGrowthProfile);
  LocalIndexationProfile.Assign(source.LocalIndexationProfile);
  LocalCapProfile.Assign(source.LocalCapProfile);
  CapProfileRef.Assign(source.CapProfileRef);
  GrowthProfileRef.Assign(source.GrowthProfileRef);
  IndexationProfileRef.Assign(source.IndexationProfileRef);
  Categories.Assign(source.Categories);
  Breaks.Assign(source.Breaks);
  Areas.Assign(source.Areas);
  NextLease.Assign(source.NextLease);
  RecurringLease.Assign(source.RecurringLease);
  IndexationOptions.Assign(source.IndexationOptions);
}

VProperty* VUnit::GetProperty() const {
  // The cast gives nullptr both for a unit without an owner and for one whose owner is not a
  // property.
  return dynamic_cast<VProperty*>(GetOwner());
}

VProperty& VUnit::RequireProperty() const {
  VProperty* property = GetProperty();
  if (property == nullptr) RaiseError("The unit " + Name + " belongs to no property");
  return *property;
}

VTenure* VUnit::GetTenure() {
  return TenureRef.GetObject();
}

void VUnit::SetDefaultTenure() {
  const VProperty& property = RequireProperty();
  if (property.Tenures.GetCount() > 0) TenureRef.SetObject(*property.Tenures.GetItem(0));
}

const std::string& VUnit::GetCurrencyCode() const {
  return RequireProperty().CurrencyCode;
}

bool VUnit::IsVacant(TDateTime date) const {
  // The unit counts as let from the start date itself. Holding over makes it let before then too.
  return Lease.StartDate > date && !HoldingOver;
}

double VUnit::GetRentAt(TDateTime date) const {
  return RentalProfile.GetAmountAtDate(date);
}

double VUnit::GetReversion(TDateTime date) const {
  // With an ERV of 100 and a rent of 120 the reversion is -20.
  return IsVacant(date) ? 0 : ERV.Value - GetRentAt(date);
}

double VUnit::GetAnticipatedRent() const {
  const double current = CurrentRent.ToDouble();
  // The entered rent counts only if it is not zero, a review is outstanding and the current rent
  // is below the ERV. With 80 current, 95 entered and an ERV of 100 the result is 95; without the
  // outstanding review it is 80.
  if (current < ERV.Value && OutstandingRR && AnticipatedRent != 0) return AnticipatedRent;
  return current;
}

TDateTime VUnit::GetBreakDate() const {
  return Breaks.GetBreakDate(Assumptions.GetBreak().GetBreakRule(), Lease.StartDate);
}

TDateTime VUnit::GetTermEndDate() const {
  const TDateTime breakDate = GetBreakDate();
  // The expiry date is the last day of the lease, so the term ends a day later: an expiry on 24
  // March gives 25 March. A break date is taken as it is.
  const TDateTime end = breakDate > 0 ? breakDate : Lease.ExpiryDate + 1;
  return LimitDateToYears(kMaxTermYears, Lease.StartDate, end);
}

TDateTime VUnit::GetReletDate() const {
  const TDateTime termEnd = GetTermEndDate();
  const int finalVoid = Assumptions.GetFinalVoid().GetFinalVoidPeriod();
  // A term ending on 25 March with a final void of 6 months relets on 25 September.
  return finalVoid >= 1 ? IncMonth(termEnd, finalVoid) : termEnd;
}

TDateTime VUnit::GetOverageEndDate() const {
  const TDateTime termEnd = GetTermEndDate();
  // Overage can end before the term but never outlasts it; without an end date of its own it runs
  // to the term end.
  return Overage.EndDate > 0 && Overage.EndDate < termEnd ? Overage.EndDate : termEnd;
}

double VUnit::GetUnexpiredLease(TDateTime date) const {
  // Time before the lease starts is not counted, so a lease that has yet to begin shows its whole
  // length. An expired one gives 0.
  const TDateTime from = std::max(date, Lease.StartDate);
  return Lease.ExpiryDate > from ? YearsBetweenApprox(from, Lease.ExpiryDate) : 0;
}

double VUnit::GetUnexpiredBreak(TDateTime date) const {
  // This looks at the active break whatever the break rule says, unlike GetBreakDate, so the two
  // can differ.
  const VBreak* active = Breaks.GetActiveBreak();
  if (active == nullptr) return 0;
  const TDateTime from = std::max(date, Lease.StartDate);
  const TDateTime breakDate = active->GetBreakDate(Lease.StartDate);
  return breakDate > from ? YearsBetweenApprox(from, breakDate) : 0;
}

std::string VUnit::GetCaption() const {
  if (!Name.empty() && !Tenant.empty()) return Name + " - " + Tenant;
  return Name.empty() ? Tenant : Name;
}

std::string VUnit::GetLongCaption() const {
  const VProperty& property = RequireProperty();
  if (property.Name.empty()) return GetCaption();
  return GetCaption() + "\r\n" + property.Name;
}

std::string VUnit::GetSortText(TUnitField sortBy) const {
  switch (sortBy) {
    case TUnitField::Name:
      return Name;
    case TUnitField::Ref:
      return Ref;
    case TUnitField::Tenant:
      return Tenant;
  }
  return {};
}

std::string VUnit::GetStatusFlags() {
  std::string flags;
  // The letters are added in a fixed order, so a unit with all three reads "OPC".
  if (CurrentRent.ToDouble() > ERV.Value) flags += 'O';
  if (!RentalProfile.Auto) flags += 'P';
  if (HasCosts()) flags += 'C';
  return flags;
}

bool VUnit::HasCosts() {
  VProperty& property = RequireProperty();
  return std::ranges::any_of(property.Costs.Items(),
                             [this](VCost* cost) { return cost->AppliesTo(*this); });
}

std::unique_ptr<VUnit> VUnitList::NewUnit() {
  return std::make_unique<VUnit>(this);
}

std::unique_ptr<VUnit> VUnitList::NewUnitCopy(const VUnit& source) {
  std::unique_ptr<VUnit> copy = NewUnit();
  // Marked before the copying, so that a copy dropped because Assign failed does not clear the
  // property's sheets either.
  copy->workingCopy_ = true;
  copy->Assign(source);
  return copy;
}

std::unique_ptr<VUnitList> VUnitList::CreateShallowCopy() const {
  // The second argument makes the list leave its units alone when it goes. Sorting the copy does
  // not change the order of this list, but editing a unit through it changes the unit itself.
  auto copy = std::make_unique<VUnitList>(GetOwner(), false);
  copy->Reserve(GetCount());
  for (VUnit* unit : Items()) copy->Add(unit);
  return copy;
}

void VUnitList::Sort(TUnitField sortBy) {
  VObjectListOf<VUnit>::Sort([sortBy](const VUnit& a, const VUnit& b) {
    return CompareText(a.GetSortText(sortBy), b.GetSortText(sortBy));
  });
}

}  // namespace brantor
