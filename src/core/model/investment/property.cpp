/*
 * Works out what one property reports about itself: simple sums, dated totals, the valuation
 * settings in force and its address. Figures run over IncludedUnits, so a unit with its Include
 * flag off counts in none of them and receives no property-wide assumptions either. CalcTotals is
 * the one calculation that stores its result, in Totals, which goes stale until it is called
 * again.
 */
#include "core/model/investment/property.h"

#include "core/currencies/currency_code.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/totals_combining.h"
#include "core/runtime/text_compare.h"

namespace brantor {

VProperty::VProperty(VObjectList* ownerList)
    : VInvestment(ownerList),
      CapProfiles(this, true),
      GrowthProfiles(this, true),
      IndexationProfiles(this, true),
      Costs(this, true),
      Tenures(this, true),
      Units(this, true) {
  CurrencyCode = kHomeCurrencyCode;
}

VProperty::~VProperty() {
  // The destructor body runs before the members are destroyed, so the sheets go while Units still
  // exists.
  ClearSheets();
}

double VProperty::GetERV() {
  double erv = 0;
  for (const VUnit* unit : IncludedUnits()) erv += unit->ERV.Value;
  return erv;
}

double VProperty::GetArea() {
  double area = 0;
  for (const VUnit* unit : IncludedUnits()) area += unit->Areas.GetTotalArea();
  return area;
}

int VProperty::GetUnitCount() {
  return static_cast<int>(std::ranges::distance(IncludedUnits()));
}

std::string VProperty::NameInMessages() const {
  if (!TrimText(Name).empty()) return Name;
  if (!TrimText(Ref).empty()) return Ref;
  return "this property";
}

const VValuationSettings& VProperty::GetValuationSettings() const {
  if (ValuationSettings.OverrideParent) return ValuationSettings;
  // The cast gives null without an owner or when the owner is not a master portfolio; the
  // property's own settings then serve even though they do not override.
  const auto* portfolio = dynamic_cast<const VPortfolio*>(GetOwner());
  return portfolio != nullptr ? portfolio->ValuationSettings : ValuationSettings;
}

void VProperty::CalcTotals(TDateTime date, const VModelOptions& options) {
  WorkOutFiguresOf(*this, [&] {
    // Summed in a local and assigned at the end, so an exception on the way leaves the previous
    // Totals whole.
    VTotals totals;
    for (VUnit* unit : IncludedUnits()) {
      unit->CalcRentalProfile(date, options);
      const double rent = unit->GetRentAt(date);
      const double erv = unit->ERV.Value;
      if (unit->IsVacant(date)) {
        ++totals.VacantUnitCount;
        totals.VacantERV += Money::FromDouble(erv);
      } else {
        totals.LetERV += Money::FromDouble(erv);
        totals.LetRent += Money::FromDouble(rent);
        // Worked out unit by unit, so one unit's over-rent never cancels another's reversion: ERV
        // 120 against rent 100 adds 20 to Reversion, and ERV 120 against rent 150 adds 30 to
        // OverRent.
        const double reversion = erv - rent;
        if (reversion > 0) totals.Reversion += Money::FromDouble(reversion);
        if (reversion < 0) totals.OverRent += Money::FromDouble(-reversion);
        const double lease = unit->GetUnexpiredLease(date);
        const double toBreak = unit->GetUnexpiredBreak(date);
        // Weighted by ERV so that larger lettings count for more: 10 years at ERV 100 and 5 years
        // at ERV 300 sum to 2500, an average of 6.25 years over the let ERV of 400.
        totals.WeightedUnexpiredLease += lease * erv;
        // A term to break of 0 stands for no break, and the lease term takes its place.
        totals.WeightedUnexpiredBreak += (toBreak != 0 ? toBreak : lease) * erv;
      }
      // Outside the vacancy test, so it is asked of vacant and let units alike.
      if (unit->GetBreakDate() != 0) totals.RentSubjectToBreak += Money::FromDouble(rent);
      ++totals.UnitCount;
      totals.CurrentRent += unit->CurrentRent;
      totals.ERV += Money::FromDouble(erv);
      totals.Area += unit->Areas.GetTotalArea();
      totals.PassingRent += Money::FromDouble(rent);
      totals.AnticipatedRent += Money::FromDouble(unit->GetAnticipatedRent());
    }
    // Averages come before scaling: with an equity share of 0 the scaled let ERV would be 0, and
    // the averages would be lost with it.
    totals.SetAverages();
    // The share is held as a percentage and passed as a fraction, 50 becoming 0.5.
    ScaleToShare(totals, EquityShare / 100);
    Totals = totals;
  });
}

void VProperty::CopyGlobalAssumptionsToUnits() {
  const VGlobalAssumptions& global = GlobalAssumptions;
  for (VUnit* unit : IncludedUnits()) {
    VCapProfile& cap = unit->LocalCapProfile;
    // Each group of assumptions has its own Apply flag, and a group that is off leaves the unit's
    // values as they were.
    if (global.Rates.Apply) {
      const VRateAssumptions& rates = global.GetRates();
      cap.Rate1.Value = rates.GetRate1();
      cap.Rate2.Value = rates.GetRate2();
      cap.ExcessRate.Value = rates.GetExcessRate();
      cap.Method = rates.GetMethod();
    }
    if (global.ExitRates.Apply) {
      const VExitRateAssumptions& exitRates = global.GetExitRates();
      cap.ExitRate1.Value = exitRates.GetExitRate1();
      cap.ExitRate2.Value = exitRates.GetExitRate2();
      cap.ExitMethod = exitRates.GetExitMethod();
    }
    if (global.Growth.Apply) {
      unit->LocalGrowthProfile.Assign(global.GetGrowth().GetGrowthProfile());
      // Set after Assign, so the unit's profile is called "Local" whatever the name of the profile
      // it was filled from.
      unit->LocalGrowthProfile.Name = "Local";
    }
    if (global.Indexation.Apply) {
      unit->LocalIndexationProfile.Assign(global.GetIndexation().GetIndexationProfile());
      unit->LocalIndexationProfile.Name = "Local";
    }
    if (global.ReletRentFree.Apply) {
      unit->NextLease.RentFreePeriod = global.GetReletRentFree().GetReletRentFreePeriod();
    }
    if (global.FinalVoid.Apply) {
      unit->FinalVoidPeriod = global.GetFinalVoid().GetFinalVoidPeriod();
    }
  }
}

void VProperty::AssignDetails(const VProperty& source) {
  VObject::Assign(source);
  Date = source.Date;
  Ref = source.Ref;
  Include = source.Include;
  CurrencyCode = source.CurrencyCode;
  Dimensions = source.Dimensions;
  Notes = source.Notes;
  EquityShare = source.EquityShare;
}

std::string VProperty::GetFullAddress() const {
  std::string address;
  for (const std::string* part : {&Name, &Address.Street, &Address.Town, &Address.County,
                                  &Address.PostCode, &Address.Country}) {
    if (part->empty()) continue;
    // The separator goes in only once something precedes it, so an empty name leaves no leading
    // comma: an empty name, "High Street" and "Leeds" give "High Street, Leeds".
    if (!address.empty()) address += ", ";
    address += *part;
  }
  return address;
}

std::string AreaUnitText(TAreaUnit unit) {
  switch (unit) {
    case TAreaUnit::Feet:
      return "sq. ft";
    case TAreaUnit::Metres:
      return "sq. m";
    case TAreaUnit::Acres:
      return "acre";
    case TAreaUnit::Hectares:
      return "hectare";
  }
  // Reached only by a value outside the four enumerators.
  return {};
}

std::unique_ptr<VPropertyUnitIterator> VProperty::CreateUnitIterator() const {
  return std::make_unique<VPropertyUnitIterator>(*this);
}

}  // namespace brantor
