// The tenures, head leases and units under a property's "Job".
#include <cmath>
#include <memory>

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"
#include "core/runtime/period.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "files/pisces/pisces15_reader.h"
#include "files/pisces/pisces15_reading.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

using namespace pisces_reading;
namespace n = pisces_names;

// The tag read here is what ReadIncomeApportionment later matches against a unit's tenure index,
// so the tenures must be read before the units.
void VPISCES15Reader::ReadTenureInterest(pugi::xml_node element, VProperty& property) {
  std::unique_ptr<VTenure> created = property.Tenures.NewTenure();
  VTenure& tenure = *created;
  property.Tenures.Add(created.release());
  ReadIdentity(element, tenure);
  tenure.Name = Text(element);
  tenure.Tag = Int(Attr(element, n::Index));
  // Only type 2 gets a head lease; for other types the tenure keeps just its identity, name and
  // tag.
  if (Int(Attr(element, n::Type)) == 2) ReadHeadLease(element, tenure.CreateHeadLease());
}

// Fills the head lease from attributes of the tenure element. A dash in a date means none and
// leaves the field as it was; for the next review a blank does the same. The head rent percentage
// doubles as the gearing.
void VPISCES15Reader::ReadHeadLease(pugi::xml_node element, VHeadLease& headLease) {
  if (const pugi::xml_node payment = element.child(n::RentPayment)) {
    ReadRentPayment(payment, headLease.RentReceived);
  }
  headLease.HeadRentPercentage = Float(Attr(element, n::HeadRentPercentage));
  headLease.Gearing = headLease.HeadRentPercentage;
  ApplyLeaseholdBasis(Int(Attr(element, n::LeaseholdBasis)), headLease);
  if (!IsNoDate(Attr(element, n::LeaseStartDate))) {
    headLease.Lease.StartDate = Date(element, n::LeaseStartDate);
  }
  const std::string_view nextReview = TrimText(Attr(element, n::NextReview));
  if (!nextReview.empty() && nextReview != "-") headLease.NextReviewDate = TextToDate(nextReview);
  if (!IsNoDate(Attr(element, n::ExpiryDate))) {
    headLease.Lease.ExpiryDate = Date(element, n::ExpiryDate);
  }
  // A frequency that reads as 0 keeps the one the lease already has.
  if (const int frequency = Int(Attr(element, n::ReviewFrequency)); frequency != 0) {
    headLease.Lease.ReviewFrequency = frequency;
  }
  headLease.Landlord = Attr(element, n::Landlord);
  headLease.CurrentRent = ReadMoney(element, n::CurrentRent);
  headLease.MinimumRent.BaseRent = ReadMoney(element, n::BaseRent);
  headLease.MinimumRent.Margin = ReadMoney(element, n::Margin);
}

// Expects the job date, the tenures and the property's floors to have been read. The unit is not
// yet in property.Units, so the helpers get it as an argument of its own.
void VPISCES15Reader::ReadUnit(pugi::xml_node element, VUnit& unit, VProperty& property) {
  ReadIdentity(element, unit);
  unit.Name = Text(element);
  unit.ERV.Value = TextToCurr(Attr(element, n::ERV)).ToDouble();
  ReadCategories(element, unit.Categories);
  ReadCapCategory(element, unit, property);
  // Set before the interest is read, because ReadRents names a unit without a name by its tag in
  // its warning.
  unit.Tag = Int(Attr(element, n::Index));
  ReadInclusion(element, unit.Include);
  if (const pugi::xml_node interest = element.child(n::Job).child(n::Interest)) {
    ReadInterest(interest, unit, property);
  }
  ReadIncomeApportionment(element, unit, property);
  if (const pugi::xml_node overRented = element.child(n::ValueOverRented)) {
    ReadOverRented(overRented, unit);
  } else {
    // Switched off explicitly, so that the result does not depend on how a new unit starts out.
    unit.Overage.Enabled = false;
  }
  ReadAdjustments(element, property, &unit);
  ReadAreas(element, unit);
}

// The order counts: the lease dates, current rent, next review and voids must all be in place
// before ReadRents, which builds the rental profile from them and uses them to decide which of the
// file's rents are repeats.
void VPISCES15Reader::ReadInterest(pugi::xml_node element, VUnit& unit, VProperty& property) {
  if (const pugi::xml_node payment = element.child(n::RentPayment)) {
    ReadRentPayment(payment, unit.RentReceived);
  }
  unit.Tenant = Attr(element, n::TenantName);
  unit.Ref = Attr(element, n::Reference);
  unit.CurrentRent = TextToCurr(Attr(element, n::CurrentRent));
  // A percentage of 100 leaves the gearing as it was.
  if (const double percentage = Float(Attr(element, n::ReviewPercentage)); percentage != 100) {
    unit.Gearing = percentage;
  }
  unit.ActivityCode = Attr(element, n::ActivityCode);
  unit.SICCode = Attr(element, n::SICCode);
  ReadProducerTenantCategories(element, unit);
  unit.Lease.StartDate = Date(element, n::LeaseStartDate);
  unit.Lease.ExpiryDate = Date(element, n::ExpiryDate);
  unit.HoldingOver = TextToBool(Attr(element, n::HoldingOver));
  if (!IsNoDate(Attr(element, n::NextReview))) unit.NextReviewDate = Date(element, n::NextReview);
  // A review on the valuation date itself counts as not yet settled, as does an earlier one. This
  // only starts the search; OutstandingRR is set only if the file's extension says so.
  if (!(unit.NextReviewDate > valuationDate_)) ReadOutstandingReview(element, unit);
  const std::string_view frequency = Attr(element, n::ReviewFrequency);
  // A dash is read as a frequency of 5; other text is read as a number.
  unit.Lease.ReviewFrequency = TrimText(frequency) == "-" ? 5 : Int(frequency);
  unit.Lease.UpwardOnly = TextToBool(Attr(element, n::UpwardsOnly));
  ReadVoids(element, unit, property);
  ReadBreaks(element, unit);
  ReadRents(element, property, unit);
}

// Codes 1 to 3 are geared and 4 is not. Codes 2 and 4 leave HeadRentGearedTo untouched, and an
// unknown code changes nothing.
void VPISCES15Reader::ApplyLeaseholdBasis(int code, VHeadLease& headLease) const {
  switch (code) {
    case 1:
      headLease.Geared = true;
      headLease.HeadRent = THeadRentMethod::Profile;
      headLease.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
      break;
    case 2:
      headLease.Geared = true;
      headLease.HeadRent = THeadRentMethod::AsWhen;
      break;
    case 3:
      headLease.Geared = true;
      headLease.HeadRent = THeadRentMethod::Profile;
      headLease.HeadRentGearedTo = THeadRentGearedTo::PassingRent;
      break;
    case 4:
      headLease.Geared = false;
      headLease.HeadRent = THeadRentMethod::Profile;
      break;
    default:
      break;
  }
}

// Units that give the same category share one profile of the property, so rates later set on it
// hold for all of them. A blank category leaves the unit's reference as it was.
void VPISCES15Reader::ReadCapCategory(pugi::xml_node element, VUnit& unit,
                                      VProperty& property) const {
  if (const std::string_view category = TrimText(Attr(element, n::CapitalizationCategory));
      !category.empty()) {
    unit.CapProfileRef.SetObject(FindOrAddNamed(property.CapProfiles, category));
  }
}

void VPISCES15Reader::ReadIncomeApportionment(pugi::xml_node element, VUnit& unit,
                                              VProperty& property) const {
  if (const pugi::xml_node apportion = element.child(n::IncomeApportionment)) {
    const int index = Int(Attr(apportion, n::TenureInterestIndex));
    // An index that matches no tenure leaves the unit's link unchanged.
    if (VTenure* tenure = property.Tenures.FindByTag(index)) unit.TenureRef.SetObject(*tenure);
  }
}

void VPISCES15Reader::ReadOverRented(pugi::xml_node overRented, VUnit& unit) const {
  unit.Overage.Enabled = TextToBool(Attr(overRented, n::Enabled));
  // A dash leaves both the date and the event alone; otherwise the two are set together.
  if (!IsNoDate(Attr(overRented, n::EndDate))) {
    unit.Overage.EndDate = Date(overRented, n::EndDate);
    unit.Overage.Event = TOverageEvent::Date;
  }
}

void VPISCES15Reader::ReadProducerTenantCategories(pugi::xml_node element, VUnit& unit) const {
  if (Header.Source != VPISCESHeader::kOstralInvestor) return;
  // The first extension whatever its system, as that producer writes its categories there.
  const pugi::xml_node custom = element.child(n::Custom);
  // Without an extension custom is a null node, which has no children, so nothing is visited.
  // Blank classes are stored here, whereas ReadCategories skips them.
  ForEachChild(custom, n::VardelTenantCategory, [&unit](pugi::xml_node category) {
    unit.Categories.SetValue(Attr(category, n::Type), Attr(category, n::Class));
  });
}

// Needs the unit's lease start and the property's date. The two spans become whole months by the
// average month, rounded to the nearest.
void VPISCES15Reader::ReadVoids(pugi::xml_node element, VUnit& unit, const VProperty& property) {
  if (const std::string_view endVoid = Attr(element, n::EndVoidPeriod);
      !TrimText(endVoid).empty()) {
    VPeriod period;
    // The bound on the years keeps the product below small. 1 year and 3 months become 1 * 12 + 3
    // = 15 months.
    if (TryDMYTextToPeriod(endVoid, period) && period.Years >= 0 && period.Months >= 0 &&
        period.Years < 1000) {
      unit.FinalVoidPeriod = period.Years * 12 + period.Months;
    } else {
      Warn(propertyName_ + ", unit " + unit.Name + ": the end void \"" + std::string(endVoid) +
           "\" is not a period and is ignored.");
    }
  }
  const TDateTime rentStart = Date(element, n::RentStartDate);
  // The test against 0 keeps a lease without a start date from giving a span counted from day 0.
  // From 1 January to 1 July in a common year is 181 days, and 181 / 30.4375 = 5.95 gives 6
  // months.
  if (unit.Lease.StartDate > 0 && unit.Lease.StartDate < rentStart) {
    unit.RentFreePeriod = WholeMonths(unit.Lease.StartDate, rentStart);
  }
  // A lease starting 45 days after the valuation date gives 45 / 30.4375 = 1.48, so 1 month; one
  // starting 10 days after gives 0, which ReadRents treats as no void.
  if (unit.Lease.StartDate > property.Date) {
    unit.InitialVoidPeriod = WholeMonths(property.Date, unit.Lease.StartDate);
  }
  ReadNote(element, unit.Notes);
}

void VPISCES15Reader::ReadRentPayment(pugi::xml_node element, VRentReceived& rentReceived) {
  // Set before ReadPeriodicity, which picks the monthly payment day by it.
  rentReceived.Advance = TextToBool(Attr(element, n::InAdvance));
  ReadPeriodicity(element, rentReceived);
}

void VPISCES15Reader::ReadPeriodicity(pugi::xml_node element, VRentReceived& rentReceived) const {
  // Stays 1 for every recurrence but the weekly ones, and an unknown code changes nothing else.
  rentReceived.Frequency = 1;
  const TDateTime quarterOne = Date(element, n::Qtr1Date);
  switch (Int(Attr(element, n::Periodicity))) {
    case 1:
    case 2:
    case 3: {
      static constexpr int kWeeks[] = {1, 2, 4};
      rentReceived.Recurrence = TRentRecurrence::Weekly;
      // The case labels keep the index within 0 to 2; code 3, for example, means every 4 weeks.
      rentReceived.Frequency = kWeeks[Int(Attr(element, n::Periodicity)) - 1];
      break;
    }
    case 4:
      rentReceived.Recurrence = TRentRecurrence::Monthly;
      if (IsEmptyDate(quarterOne)) {
        // With no first quarter date, rent in advance falls on day 1 and rent in arrears on day
        // 31.
        rentReceived.DayOfMonth = rentReceived.Advance ? 1 : 31;
      } else {
        rentReceived.DayOfMonth = DayOf(quarterOne);
      }
      break;
    case 5:
      rentReceived.Recurrence = TRentRecurrence::Quarterly;
      // Without a date the day and month already held are kept.
      if (!IsEmptyDate(quarterOne)) {
        rentReceived.DayOfMonth = DayOf(quarterOne);
        rentReceived.MonthOfYear = MonthOf(quarterOne);
      }
      break;
    case 6:
      rentReceived.Recurrence = TRentRecurrence::HalfYearly;
      break;
    case 7:
      rentReceived.Recurrence = TRentRecurrence::Yearly;
      break;
    case 8:
      rentReceived.Recurrence = TRentRecurrence::QuarterDays;
      break;
    default:
      break;
  }
}

// Looks through each extension of that system and takes the first matching category in it; the
// break leaves only the inner loop, so a later extension can replace the rent. The flag makes
// ReadRents skip the file's rent for the next review date.
void VPISCES15Reader::ReadOutstandingReview(pugi::xml_node element, VUnit& unit) {
  ForEachChild(element, n::Custom, [this, &unit](pugi::xml_node custom) {
    if (!SameText(TrimText(Attr(custom, n::System)), n::Vardel)) return;
    for (pugi::xml_node category : custom.children(n::VardelTenantCategory)) {
      if (!SameText(Attr(category, n::Type), n::OutstandingRR)) continue;
      unit.OutstandingRR = true;
      unit.AnticipatedRent = Float(Attr(category, n::Class));
      break;
    }
  });
}

void VPISCES15Reader::ReadBreaks(pugi::xml_node parent, VUnit& unit) const {
  ForEachChild(parent, n::Break, [this, &unit](pugi::xml_node element) {
    auto created = std::make_unique<VBreak>();
    VBreak& brk = *created;
    // Added before it is filled, because the index is needed for the active break below. Moving
    // the pointer does not move the break itself, so brk still refers to it.
    const int index = unit.Breaks.Add(std::move(created));
    brk.Date = Date(element, n::Date);
    // Option 3 gives the break to both sides; an unknown code gives it to neither.
    switch (Int(Attr(element, n::WhoseOption))) {
      case 1:
        brk.Tenant = true;
        break;
      case 2:
        brk.Landlord = true;
        break;
      case 3:
        brk.Tenant = brk.Landlord = true;
        break;
      default:
        break;
    }
    if (TextToBool(Attr(element, n::Active))) unit.Breaks.SetActiveBreakIndex(index);
  });
}

// Gathers the file's rents that the unit's own facts do not already explain, calculates the
// profile from those facts, then merges the gathered rents into it.
void VPISCES15Reader::ReadRents(pugi::xml_node element, VProperty& property, VUnit& unit) {
  const TDateTime rentStart = Date(element, n::RentStartDate);
  VRentalProfile rents;
  ForEachChild(element, n::Rent, [&](pugi::xml_node rent) {
    const TDateTime date = Date(rent, n::Date);
    // Rents the unit's own facts give already, and those of the past.
    if (unit.InitialVoidPeriod == 0 && date == unit.Lease.StartDate) return;
    // With a lease from 1 January, rent starting 1 July and a current rent, the calculated profile
    // already covers the rent dated 1 July, so that row is skipped.
    if (unit.CurrentRent != Money() && unit.RentFreePeriod != 0 && date == rentStart) return;
    if (unit.OutstandingRR && date == unit.NextReviewDate) return;
    // A rent dated on the valuation date is kept; one dated the day before is dropped.
    if (date < valuationDate_) return;
    rents.AddRow(TRentEvent::Review, TRentBasis::Amount, date, ReadMoney(rent, n::Amount));
  });
  // The profile counts as automatic until a rent from the file changes it.
  unit.RentalProfile.Auto = true;
  // Percentages and amounts the file gives can take the rents out of the money range.
  try {
    unit.CalcRentalProfile(property.Date, options_);
  } catch (const EVError& error) {
    // Clears whatever rows the failed calculation left. The return below also skips the merge, so
    // the file's rents are not added to an empty profile.
    unit.RentalProfile.Clear();
    const std::string name = unit.Name.empty() ? std::to_string(unit.Tag) : "\"" + unit.Name + "\"";
    Warn(propertyName_ + ": the rents of unit " + name + " cannot be worked out (" + error.what() +
         "); its rental profile is left empty.");
    return;
  }
  // Auto is turned off only when MergeEvents returns true; with no rows gathered the calculated
  // profile stands.
  if (rents.GetCount() > 0 &&
      unit.RentalProfile.MergeEvents(rents, TRentEventSet{TRentEvent::Review, TRentEvent::Step})) {
    unit.RentalProfile.Auto = false;
  }
}

// Areas are read in full before the adjustments, which refer to them by their position in the
// list.
void VPISCES15Reader::ReadAreas(pugi::xml_node parent, VUnit& unit) {
  ForEachChild(parent, n::Area, [this, &unit](pugi::xml_node element) {
    auto area = std::make_unique<VArea>();
    if (const std::string_view floor = Attr(element, n::FloorIndex); !floor.empty()) {
      const int level = Int(floor);
      // The first floor of the same level gives its name; with no match the area's floor is left
      // unset.
      for (const VFloor& known : floors_) {
        if (known.Level != level) continue;
        area->Floor = known.Name;
        break;
      }
    }
    area->Description = element.child_value();
    area->Area = Float(Attr(element, n::Nominal));
    area->Rate = Float(Attr(element, n::RateOrPercentage));
    switch (Int(Attr(element, n::Type))) {
      case 2:
        area->Type = TAreaType::Retail;
        break;
      case 4:
        area->Type = TAreaType::Parking;
        break;
      default:
        break;
    }
    unit.Areas.Add(std::move(area));
  });
  ForEachChild(parent, n::AreaAdjustment, [this, &unit](pugi::xml_node element) {
    // Only the first of the lines listed; a list of one has no comma.
    const std::string_view indices = Attr(element, n::AreaIndices);
    const int line = Int(TrimText(indices.substr(0, indices.find(','))));
    if (line < 1 || line > unit.Areas.GetCount()) return;
    VArea& area = unit.Areas.GetArea(line - 1);
    const double adjustment = Float(Attr(element, n::Adjustment));
    // For a retail area an adjustment for position becomes a share of the whole: -10 is stored as
    // 90 and 5 as 105. Others are stored as given.
    if (area.Type == TAreaType::Retail && ContainsText(element.child_value(), "position")) {
      area.Percentage = adjustment + 100;
    } else {
      area.Adjustment = adjustment;
    }
  });
  // Comes last, so that the totals take in the adjustments just applied.
  unit.Areas.Recalculate();
}

}  // namespace brantor
