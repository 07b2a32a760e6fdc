/*
 * Turns units, tenures and head leases into XML by appending elements below a parent node.
 * WriteTenure and WriteUnit are the ways in: both append their own element, write the identity on
 * it and then pass it as the parent to the helpers in the unnamed namespace. A head lease goes
 * through the same lease, rent received, rental profile and overage helpers as a unit, so a change
 * to one of those alters both outputs. Nothing is kept between calls, and the order of the append
 * calls is the order of the child elements in the document.
 */
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "files/model/element_writers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_value_text.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// The parts units and head leases share.

void WriteLease(pugi::xml_node parent, const VLease& lease) {
  // A pugi::xml_node is a light handle to a node in the document, so passing it by value still
  // edits the same tree. The Add calls must get this new handle, not the parent, or the values
  // land one level too high.
  pugi::xml_node element = parent.append_child(names::Lease);
  AddDate(element, names::StartDate, lease.StartDate);
  AddDate(element, names::ExpiryDate, lease.ExpiryDate);
  AddBool(element, names::UpwardOnly, lease.UpwardOnly);
  AddInteger(element, names::ReviewFrequency, lease.ReviewFrequency);
}

// The week day, day of month and month of year are handed over whatever Recurrence holds, so this
// code does not decide which of them matter.
void WriteRentReceived(pugi::xml_node parent, const VRentReceived& received) {
  pugi::xml_node element = parent.append_child(names::RentReceived);
  AddText(element, names::QuarterDaysProfileName, received.QuarterDaysProfileName);
  AddBool(element, names::Advance, received.Advance);
  AddEnum(element, names::Recurrence, received.Recurrence);
  AddInteger(element, names::Frequency, received.Frequency);
  AddEnum(element, names::WeekDay, received.WeekDay);
  AddInteger(element, names::DayOfMonth, received.DayOfMonth);
  AddInteger(element, names::MonthOfYear, received.MonthOfYear);
}

// Rows go out in index order, one Row element for each. A profile without rows still gets its
// RentalProfile element, as Auto is written before the loop.
void WriteRentalProfile(pugi::xml_node parent, const VRentalProfile& profile) {
  pugi::xml_node element = parent.append_child(names::RentalProfile);
  AddBool(element, names::Auto, profile.Auto);
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    pugi::xml_node rowElement = element.append_child(names::Row);
    AddDate(rowElement, names::Date, row.Date);
    AddDecimal(rowElement, names::Amount, row.Amount);
    AddEnum(rowElement, names::Event, row.Event);
    // The row's Basis goes out under the name Value, so whatever reads the element has to look for
    // it there.
    AddEnum(rowElement, names::Value, row.Basis);
  }
}

// Event and end date are handed over whether or not Enabled is set.
void WriteOverage(pugi::xml_node parent, const VOverage& overage) {
  pugi::xml_node element = parent.append_child(names::Overage);
  AddBool(element, names::Enabled, overage.Enabled);
  AddEnum(element, names::Event, overage.Event);
  AddDate(element, names::EndDate, overage.EndDate);
}

// The three shared parts are appended first, so RentReceived, Lease and RentalProfile are the
// first children of a HeadLease element, in that order.
void WriteHeadLease(pugi::xml_node parent, VHeadLease& lease) {
  pugi::xml_node element = parent.append_child(names::HeadLease);
  WriteRentReceived(element, lease.RentReceived);
  WriteLease(element, lease.Lease);
  WriteRentalProfile(element, lease.RentalProfile);
  AddText(element, names::Landlord, lease.Landlord);
  AddMoney(element, names::CurrentRent, lease.CurrentRent);
  // ERV is an object whose Value is a floating-point number, unlike CurrentRent. Converting it to
  // Money lets both take the same route through AddMoney.
  AddMoney(element, names::ERV, Money::FromDouble(lease.ERV.Value));
  AddDate(element, names::NextReviewDate, lease.NextReviewDate);
  AddEnum(element, names::HeadRent, lease.HeadRent);
  AddBool(element, names::Geared, lease.Geared);
  AddDecimal(element, names::Gearing, lease.Gearing);
  AddEnum(element, names::HeadRentGearedTo, lease.HeadRentGearedTo);
  AddDecimal(element, names::HeadRentPercentage, lease.HeadRentPercentage);
  // The minimum rent has no helper of its own. Its three amounts go to this nested handle, which
  // keeps them apart from the head lease's own values.
  pugi::xml_node minimumRent = element.append_child(names::MinimumRent);
  AddMoney(minimumRent, names::Margin, lease.MinimumRent.Margin);
  AddMoney(minimumRent, names::BaseRent, lease.MinimumRent.BaseRent);
  AddMoney(minimumRent, names::Minimum, lease.MinimumRent.Minimum);
  AddEnum(element, names::HeadRentValuation, lease.HeadRentValuation);
  AddEnum(element, names::HeadRentDeduction, lease.HeadRentDeduction);
  AddEnum(element, names::HeadRentApportionMethod, lease.HeadRentApportionMethod);
  // The lease's own profile is written in full, and the reference after it records which profile
  // GetCapProfile returns. Both are needed, as the local profile's content alone does not say
  // which one applies.
  WriteCapProfile(element, names::LocalCapProfile, lease.LocalCapProfile);
  AddReference(element, names::CapProfileID, lease.GetCapProfile());
  WriteOverage(element, lease.Overage);
}

// The parts of units only.

void WriteIndexationScope(pugi::xml_node parent, TIndexationScope scope) {
  // The set is written as one flag for each item tested here: a scope holding just DCF gives false
  // for Valuation and true for DCF. A new scope item needs its own line, or it is not written.
  pugi::xml_node element = parent.append_child(names::IndexationScope);
  AddFlag(element, names::Valuation, scope.Contains(TIndexationScopeItem::Valuation));
  AddFlag(element, names::DCF, scope.Contains(TIndexationScopeItem::DCF));
}

// Day and month are handed over even when OverrideAnniversary is false.
void WriteIndexationOptions(pugi::xml_node parent, const VIndexationOptions& options) {
  pugi::xml_node element = parent.append_child(names::IndexationOptions);
  AddBool(element, names::OverrideAnniversary, options.OverrideAnniversary);
  AddInteger(element, names::Day, options.Day);
  AddInteger(element, names::Month, options.Month);
  AddInteger(element, names::Holiday, options.Holiday);
  AddDecimal(element, names::Threshold, options.Threshold);
  AddDecimal(element, names::Discount, options.Discount);
  AddDecimal(element, names::Additional, options.Additional);
  AddBool(element, names::ThresholdReset, options.ThresholdReset);
}

void WriteNextLease(pugi::xml_node parent, VNextLease& lease) {
  pugi::xml_node element = parent.append_child(names::NextLease);
  AddInteger(element, names::RentFreePeriod, lease.RentFreePeriod);
  AddInteger(element, names::ReviewFrequency, lease.ReviewFrequency);
  AddDecimal(element, names::ReletProbability, lease.ReletProbability);
  AddReference(element, names::CapProfileID, lease.GetCapProfile());
  WriteCapProfile(element, names::LocalCapProfile, lease.LocalCapProfile);
}

// The lease term is a period and not a plain number, so it goes through WritePeriod, while the
// final void period is an integer.
void WriteRecurringLease(pugi::xml_node parent, const VRecurringLease& lease) {
  pugi::xml_node element = parent.append_child(names::RecurringLease);
  WritePeriod(element, names::LeaseTerm, lease.LeaseTerm);
  AddBool(element, names::Active, lease.Active);
  AddInteger(element, names::FinalVoidPeriod, lease.FinalVoidPeriod);
}

// Lines are written in schedule order and carry no identity or index, so their position is all
// that tells two equal lines apart.
void WriteAreaSchedule(pugi::xml_node parent, const VAreaSchedule& schedule) {
  pugi::xml_node element = parent.append_child(names::AreaSchedule);
  for (int i = 0; i < schedule.GetCount(); ++i) {
    const VArea& area = schedule.GetArea(i);
    pugi::xml_node line = element.append_child(names::Area);
    AddText(line, names::Floor, area.Floor);
    AddText(line, names::Description, area.Description);
    AddEnum(line, names::Type, area.Type);
    // The name Area serves twice: for the element of the line above and for the size given inside
    // it.
    AddDecimal(line, names::Area, area.Area);
    AddDecimal(line, names::Rate, area.Rate);
    AddDecimal(line, names::Percentage, area.Percentage);
    AddInteger(line, names::Units, area.Units);
    AddDecimal(line, names::Adjustment, area.Adjustment);
    AddDecimal(line, names::ERV, area.ERV);
  }
}

// Unlike the other schedules this one gets no wrapping element: the active index goes on the
// element passed in and the Break rows directly below it. The index means something only against
// the order of the rows, so the loop must keep schedule order and skip none.
void WriteBreaks(pugi::xml_node element, const VBreakSchedule& breaks) {
  AddInteger(element, names::ActiveBreakIndex, breaks.GetActiveBreakIndex());
  for (int i = 0; i < breaks.GetCount(); ++i) {
    const VBreak& item = breaks.GetBreak(i);
    pugi::xml_node row = element.append_child(names::Break);
    AddDate(row, names::Date, item.Date);
    AddBool(row, names::Tenant, item.Tenant);
    AddBool(row, names::Landlord, item.Landlord);
    AddEnum(row, names::BreakType, item.BreakType);
    AddInteger(row, names::Years, item.Years);
  }
}

// Adds the unit's plain values to the Unit element itself and appends no child element of its own
// for them.
void WriteUnitAttributes(pugi::xml_node element, const VUnit& unit) {
  AddText(element, names::Name, unit.Name);
  AddText(element, names::Ref, unit.Ref);
  AddBool(element, names::Include, unit.Include);
  AddText(element, names::Tenant, unit.Tenant);
  AddText(element, names::ParentCompany, unit.ParentCompany);
  AddText(element, names::Address, unit.Address);
  AddMoney(element, names::CurrentRent, unit.CurrentRent);
  AddMoney(element, names::ERV, Money::FromDouble(unit.ERV.Value));
  AddBool(element, names::OutstandingRR, unit.OutstandingRR);
  // The anticipated rent is written as a decimal, although the current rent and ERV above are
  // written as money.
  AddDecimal(element, names::AnticipatedRent, unit.AnticipatedRent);
  AddDate(element, names::NextReviewDate, unit.NextReviewDate);
  AddDecimal(element, names::Gearing, unit.Gearing);
  AddEnum(element, names::LeaseType, unit.LeaseType);
  AddInteger(element, names::RentFreePeriod, unit.RentFreePeriod);
  AddInteger(element, names::InitialVoidPeriod, unit.InitialVoidPeriod);
  AddInteger(element, names::FinalVoidPeriod, unit.FinalVoidPeriod);
  // This flag is written as the text LowerCaseBoolText gives, not through AddBool like the other
  // flags here. Moving it to AddBool could change its written form.
  AddText(element, names::HoldingOver, LowerCaseBoolText(unit.HoldingOver));
  AddText(element, names::SICCode, unit.SICCode);
  AddText(element, names::ActivityCode, unit.ActivityCode);
}

}  // namespace

void WriteTenure(pugi::xml_node parent, const VTenure& tenure) {
  pugi::xml_node element = parent.append_child(names::Tenure);
  WriteIdentity(element, tenure);
  AddText(element, names::Name, tenure.Name);
  // RequireHeadLease is called only once HasHeadLease has said yes. A tenure without a head lease
  // gets no HeadLease element at all, rather than an empty one.
  if (tenure.HasHeadLease()) WriteHeadLease(element, tenure.RequireHeadLease());
}

// The identity and plain values come first, then the nested parts. The same Unit element is passed
// to all the helpers, so the names of the children they append have to stay distinct.
void WriteUnit(pugi::xml_node parent, VUnit& unit) {
  pugi::xml_node element = parent.append_child(names::Unit);
  WriteIdentity(element, unit);
  WriteUnitAttributes(element, unit);
  WriteIndexationScope(element, unit.IndexationScope);
  WriteIndexationOptions(element, unit.IndexationOptions);
  WriteLease(element, unit.Lease);
  WriteNextLease(element, unit.NextLease);
  WriteRecurringLease(element, unit.RecurringLease);
  WriteOverage(element, unit.Overage);
  WriteRentReceived(element, unit.RentReceived);
  WriteRentalProfile(element, unit.RentalProfile);
  // A unit may have no tenure, in which case TenureID is left out. The profile getters below are
  // used without such a test.
  if (const VTenure* tenure = unit.GetTenure()) AddReference(element, names::TenureID, *tenure);
  AddReference(element, names::CapProfileID, unit.GetCapProfile());
  AddReference(element, names::GrowthProfileID, unit.GetGrowthProfile());
  AddReference(element, names::IndexationProfileID, unit.GetIndexationProfile());
  // The local profiles are written even when the references above point to other profiles, so the
  // unit's own rates are still in the document.
  WriteCapProfile(element, names::LocalCapProfile, unit.LocalCapProfile);
  WriteRateProfile(element, names::LocalGrowthProfile, unit.LocalGrowthProfile);
  WriteRateProfile(element, names::LocalIndexationProfile, unit.LocalIndexationProfile);
  WriteNotes(element, unit.Notes);
  WriteAreaSchedule(element, unit.Areas);
  WriteCategories(element, unit.Categories);
  // The breaks come last, so their rows follow the other children directly under the Unit element.
  WriteBreaks(element, unit.Breaks);
}

}  // namespace brantor
