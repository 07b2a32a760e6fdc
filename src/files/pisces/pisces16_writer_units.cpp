// The units and tenure interests under a property's "Job" in PISCES 1.6.1.
#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "files/pisces/pisces16_writer.h"
#include "files/pisces/pisces16_writer_names.h"
#include "files/pisces/pisces_element_names.h"

namespace brantor {

namespace n = pisces_names;

namespace {

constexpr const char* kUnitJob = "2";

// Shared by rent and other charges, so both state advance or arrears and the period in the same
// codes. Other charges get this pattern alone, without dates or amounts.
void WritePaymentPattern(pugi::xml_node node, const VRentReceived& rentReceived) {
  node.append_attribute(n::AdvanceOrArrears) = rentReceived.Advance ? "1" : "0";
  node.append_attribute(n::Periodicity) = VPISCESWriterBase::PeriodicityCode(rentReceived);
}

// Any type without a case of its own is written as "1", so a new area type exports that way until
// it is given one.
const char* AreaTypeCode(TAreaType type) {
  switch (type) {
    case TAreaType::Retail:
      return "2";
    case TAreaType::Parking:
      return "4";
    default:
      return "1";
  }
}

// The term ends at a known date: a dated break the unit's rule picks, else the expiry. With
// neither, the relet date would be counted from the calendar's origin.
bool HasKnownTermEnd(const VUnit& unit) {
  // Once the rule picks a break with a positive date, HasKnownDate alone gives the answer and the
  // expiry is not looked at. The expiry counts only when no break is picked or its date is not
  // positive.
  const int index = unit.Breaks.IndexOfRuleBreak(unit.Assumptions.GetBreak().GetBreakRule());
  if (index >= 0 && unit.GetBreakDate() > 0) {
    return VPISCESWriterBase::HasKnownDate(unit.Breaks.GetBreak(index), unit.Lease.StartDate);
  }
  return !IsEmptyDate(unit.Lease.ExpiryDate);
}

}  // namespace

// Fills an element the caller has already appended. The interest and the cash flow go under the
// "Job" child, while areas, apportionment, over-renting and adjustments hang on the unit itself.
// Unit and Job are counted in Checksum as they are written, so the checksum has to be put out
// after the units, or its counts fall short.
void VPISCES16Writer::WriteUnit(pugi::xml_node element, VUnit& unit, int position,
                                VProperty& property) {
  Checksum.Add(n::Unit);
  WriteID(element);
  SetNodeText(element, unit.Name);
  // Two separate figures: the ERV held by the unit, then the total of its area schedule. Neither
  // is worked out from the other here.
  element.append_attribute(n::NetERVUsed) = FloatToText0(unit.ERV.Value).c_str();
  element.append_attribute(n::NetCalculatedERV) = FloatToText0(unit.Areas.GetTotalERV()).c_str();
  // Without a code the attribute is left out rather than written blank.
  if (!unit.ActivityCode.empty()) {
    element.append_attribute(n::ActivityCode) = unit.ActivityCode.c_str();
  }
  // The reader makes the property's profile from the name its first unit gives; the unit's own
  // has a group of its own name.
  const auto own = ownGroups_.find(&unit);
  // The groups are looked up by the unit's address, so the caller must pass the same object that
  // was registered; a copy would fall back to its profile's name. The text need only live to the
  // end of the statement, because pugixml copies it.
  element.append_attribute(n::CapitalizationCategory) =
      (own != ownGroups_.end() ? own->second : unit.GetCapProfile().Name).c_str();
  WriteCategories(element, unit.Categories);
  WriteExclusion(element, unit.Include);
  WriteAreas(element, unit.Areas);
  pugi::xml_node job = element.append_child(n::Job);
  WriteID(job);
  Checksum.Add(n::Job);
  job.append_attribute(n::Type) = kUnitJob;
  WriteInterest(job.append_child(n::Interest), unit);
  // Positions count from 0 and the written index from 1, so the unit at position 0 gets "1".
  WriteUnitDCF(job, unit, std::to_string(position + 1));
  WriteIncomeApportionment(element, unit, property);
  WriteOverRented(element, unit);
  WriteAdjustments(element, property, &unit);
}

// The unit's growth; its exit rates are its group's.
void VPISCES16Writer::WriteUnitDCF(pugi::xml_node job, VUnit& unit, const std::string& index) {
  // The element is written and counted for every unit, even when no growth follows inside it.
  pugi::xml_node dcf = job.append_child(n::DCFValuationMethod);
  Checksum.Add(n::DCFValuationMethod);
  WriteID(dcf);
  // The reader makes a profile of the property's for each rate; none is needed for no growth.
  const VRateProfile& growth = unit.GetGrowthProfile();
  // The count is tested first so that an empty profile is never asked for its first rate.
  if (growth.GetCount() > 0 && growth.GetRate(0) != 0) WriteGrowthProfile(dcf, growth, index);
}

// Lines keep the schedule's order and are numbered from 1; an empty schedule adds nothing.
void VPISCES16Writer::WriteAreas(pugi::xml_node element, const VAreaSchedule& areas) {
  for (int i = 0; i < areas.GetCount(); ++i) {
    const VArea& area = areas.GetArea(i);
    pugi::xml_node line = element.append_child(n::Area);
    WriteID(line);
    SetNodeText(line, area.Description);
    line.append_attribute(n::Nominal) = FloatToStr(area.Area).c_str();
    line.append_attribute(n::Index) = std::to_string(i + 1).c_str();
    line.append_attribute(n::RateOrPercentage) = FloatToStr(area.Rate).c_str();
    line.append_attribute(n::ERV) = FloatToText0(area.ERV).c_str();
    line.append_attribute(n::Type) = AreaTypeCode(area.Type);
  }
}

// Puts together what concerns the letting: lease terms, voids, tenant, next review, rent, break
// and charges. The rent goes through WriteRent, which head leases use too, so a change there shows
// in both.
void VPISCES16Writer::WriteInterest(pugi::xml_node interest, VUnit& unit) {
  WriteID(interest);
  // A null pugixml node tests as false, so an ID is given only where a note element was really
  // made.
  if (pugi::xml_node note = AddCDataElement(interest, n::Note, unit.Notes)) WriteID(note);
  interest.append_attribute(n::Reference) = unit.Ref.c_str();
  SetDateAttribute(interest, n::LeaseStartDate, unit.Lease.StartDate);
  SetDateAttribute(interest, n::LeaseExpiryDate, unit.Lease.ExpiryDate);
  interest.append_attribute(n::ReviewFrequency) =
      std::to_string(unit.Lease.ReviewFrequency).c_str();
  if (HasKnownTermEnd(unit)) SetDateAttribute(interest, n::ReletDate, unit.GetReletDate());
  // The unit's gearing is what travels as the review percentage; head leases are written the same
  // way.
  interest.append_attribute(n::ReviewPercentage) = FloatToStr(unit.Gearing).c_str();
  interest.append_attribute(n::UpwardsOnly) = BoolToText(unit.Lease.UpwardOnly).c_str();
  WriteVoids(interest, unit);
  pugi::xml_node tenant = interest.append_child(n::Tenant);
  WriteID(tenant);
  tenant.append_attribute(n::TradeName) = unit.Tenant.c_str();
  tenant.append_attribute(n::SICCode) = unit.SICCode.c_str();
  pugi::xml_node review = interest.append_child(n::RentReview);
  WriteID(review);
  SetDateAttribute(review, n::Date, unit.NextReviewDate);
  WriteRent(interest.append_child(n::Rent), unit);
  WriteBreak(interest.append_child(n::Break), unit);
  pugi::xml_node charges = interest.append_child(n::OtherCharges);
  WriteID(charges);
  WritePaymentPattern(charges, unit.RentReceived);
}

// Takes the common base of units and head leases, so it may use only what both have. The rent
// becomes one schedule running from lease start to expiry at the current amount; later steps in
// the rent are not listed.
void VPISCES16Writer::WriteRent(pugi::xml_node rent, const VRentProducer& producer) {
  WriteID(rent);
  WritePaymentPattern(rent, producer.RentReceived);
  WritePaymentDates(rent, producer.RentReceived);
  pugi::xml_node schedule = rent.append_child(n::PaymentSchedule);
  WriteID(schedule);
  SetDateAttribute(schedule, n::StartDate, producer.Lease.StartDate);
  SetDateAttribute(schedule, n::EndDate, producer.Lease.ExpiryDate);
  schedule.append_attribute(n::Amount) = FloatToText0(producer.CurrentRent.ToDouble()).c_str();
}

// Only monthly and quarterly patterns can get a date, and only with a valuation date and a day of
// the month other than 0. Everything else leaves the rent element without one.
void VPISCES16Writer::WritePaymentDates(pugi::xml_node rent, const VRentReceived& rentReceived) {
  // Without a valuation date there is no year to pay in.
  if (IsEmptyDate(valuationDate_) || rentReceived.DayOfMonth == 0) return;
  if (rentReceived.Recurrence == TRentRecurrence::Quarterly) {
    // Only the quarterly pattern is held to a month from 1 to 12; a monthly one passes whatever
    // its month holds.
    if (rentReceived.MonthOfYear < 1 || rentReceived.MonthOfYear > 12) return;
  } else if (rentReceived.Recurrence != TRentRecurrence::Monthly) {
    return;
  }
  // NoteRentReceived calls the same function to find out whether the day survives the export, so a
  // change to how the date is placed here must reach it too.
  const TDateTime date = QuarterOneDate(rentReceived, valuationDate_);
  SetDateAttribute(rent, n::Qtr1Date, date);
  // Also where the version places a monthly day.
  if (rentReceived.Recurrence == TRentRecurrence::Monthly)
    SetDateAttribute(rent, n::Qtr2Date, date);
}

// AssumedActive is written in either case, so a unit without an active break still gets the
// element, with the flag unset and nothing more. The break comes from GetActiveBreak, whereas the
// relet date depends on the one the unit's rule picks.
void VPISCES16Writer::WriteBreak(pugi::xml_node element, const VUnit& unit) {
  WriteID(element);
  const VBreak* active = unit.Breaks.GetActiveBreak();
  element.append_attribute(n::AssumedActive) = BoolToText(active != nullptr).c_str();
  if (active == nullptr) return;
  element.append_attribute(n::WhoseOption) = WhoseOptionCode(*active).c_str();
  // Also under the names the readers take a break by.
  element.append_attribute(n::Active) = BoolToText(true).c_str();
  // The break's date is worked out from the lease start, so it is asked for only once it is known
  // to exist. Both attributes must carry the same value.
  if (HasKnownDate(*active, unit.Lease.StartDate)) {
    const TDateTime date = active->GetBreakDate(unit.Lease.StartDate);
    SetDateAttribute(element, n::DateAssumedActive, date);
    SetDateAttribute(element, n::Date, date);
  }
}

// A tenure without a head lease ends after its title. Otherwise the lease terms follow, largely
// under the attribute names a unit's interest uses, then landlord, rent and review.
void VPISCES16Writer::WriteTenureInterest(pugi::xml_node element, const VTenure& tenure,
                                          int position) {
  Checksum.Add(n::TenureInterest);
  WriteID(element);
  element.append_attribute(n::Description) = tenure.Name.c_str();
  // Units find their tenure by it.
  element.append_attribute(n::Index) = std::to_string(position + 1).c_str();
  element.append_attribute(n::Title) = tenure.HasHeadLease() ? "2" : "1";
  // Must stay ahead of RequireHeadLease, which is meant for tenures that have one.
  if (!tenure.HasHeadLease()) return;
  const VHeadLease& headLease = tenure.RequireHeadLease();
  SetDateAttribute(element, n::LeaseStartDate, headLease.Lease.StartDate);
  SetDateAttribute(element, n::LeaseExpiryDate, headLease.Lease.ExpiryDate);
  element.append_attribute(n::ReviewFrequency) =
      std::to_string(headLease.Lease.ReviewFrequency).c_str();
  if (!IsEmptyDate(headLease.Lease.ExpiryDate)) {
    // The relet date is the day after expiry: a lease ending on 24 June is relet from 25 June. An
    // empty expiry is kept out, since adding 1 to it would produce a false date.
    SetDateAttribute(element, n::ReletDate, headLease.Lease.ExpiryDate + 1);
  }
  element.append_attribute(n::ReviewPercentage) = FloatToStr(headLease.Gearing).c_str();
  element.append_attribute(n::HeadRentPercentage) =
      FloatToStr(headLease.HeadRentPercentage).c_str();
  WriteLeaseholdBasis(element, headLease);
  element.append_attribute(n::UpwardsOnly) = BoolToText(headLease.Lease.UpwardOnly).c_str();
  pugi::xml_node landlord = element.append_child(n::Landlord);
  WriteID(landlord);
  landlord.append_attribute(n::TradeName) = headLease.Landlord.c_str();
  WriteRent(element.append_child(n::Rent), headLease);
  pugi::xml_node review = element.append_child(n::RentReview);
  WriteID(review);
  SetDateAttribute(review, n::Date, headLease.NextReviewDate);
}

}  // namespace brantor
