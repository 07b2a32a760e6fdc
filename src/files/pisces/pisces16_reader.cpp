/*
 * Fills a property and its tenures, units and capitalisation profiles from XML elements, by
 * replacing steps of the 1.5 reader it derives from. ReadJobDate leaves the valuation date in
 * valuationDate_, and ReadScheduledRent later picks the passing rent against it, so the job's date
 * has to be read before its units and tenures. ReadUnit and ReadTenureInterest pass their rents
 * and reviews down to the same helpers, since a unit and a head lease are both rent producers.
 * ReadGroupCapRates fills profiles by name and has no effect on a category until a unit has made
 * its profile.
 */
#include "files/pisces/pisces16_reader.h"

#include <memory>

#include "core/model/investment/property.h"
#include "core/model/producers/rent_producer.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/lenient_numbers.h"
#include "files/pisces/pisces15_reading.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

using namespace pisces_reading;
namespace n = pisces_names;

namespace {

// A job of this type is valued at its own date; any other at today's.
constexpr int kDatedJob = 1;
constexpr int kLeasehold = 2;
constexpr int kInAdvance = 1;

// A code outside 1 to 4 gives back otherwise. ReadGroupCapRates passes the profile's present
// method there, so a group with an unknown code leaves the method as it was.
TCapMethod CapMethodOfCode(int code, TCapMethod otherwise) {
  switch (code) {
    case 1:
      return TCapMethod::Hardcore;
    case 2:
      return TCapMethod::TermReversion;
    case 3:
      return TCapMethod::ShortcutDCF;
    case 4:
      return TCapMethod::InitialYield;
    default:
      return otherwise;
  }
}

// Whether the schedule is marked with the event by the one extension read: its first.
bool IsScheduleEvent(pugi::xml_node schedule, const char* event) {
  const pugi::xml_node custom = schedule.child(n::Custom);
  // A schedule whose first Custom belongs to another system counts as unmarked, even when a later
  // one names the event.
  if (!SameText(TrimText(Attr(custom, n::System)), n::Vardel)) return false;
  return SameText(Attr(custom.child(n::VardelEventType), n::Event), event);
}

bool HasIndexRent(pugi::xml_node rent) {
  bool found = false;
  ForEachChild(rent, n::PaymentSchedule, [&found](pugi::xml_node schedule) {
    found = found || IsScheduleEvent(schedule, n::IndexRent);
  });
  return found;
}

}  // namespace

double VPISCES16Reader::Float(std::string_view text) const {
  return LenientTextToFloat(text);
}

int VPISCES16Reader::Int(std::string_view text) const {
  return LenientTextToInt(text);
}

// Read leniently like every other number of the version, whatever the producer's convention.
double VPISCES16Reader::CapRate(std::string_view text) const {
  return LenientTextToFloat(text);
}

// The compatibility extension of 1.5 files means nothing here.
void VPISCES16Reader::ReadOptions(pugi::xml_node) {}

void VPISCES16Reader::ReadJobDate(pugi::xml_node job, VProperty& property) {
  if (Int(Attr(job, n::Type)) == kDatedJob) {
    VPISCES15Reader::ReadJobDate(job, property);
    return;
  }
  // Today is read once and then copied, so the property, the DCF start and the date the rents are
  // compared with stay equal even when midnight passes during the read.
  property.Date = Today();
  valuationDate_ = property.Date;
  property.DCF->StartDate = property.Date;
}

void VPISCES16Reader::ReadTenureInterest(pugi::xml_node element, VProperty& property) {
  std::unique_ptr<VTenure> created = property.Tenures.NewTenure();
  VTenure& tenure = *created;
  property.Tenures.Add(created.release());
  ReadIdentity(element, tenure);
  tenure.Name = Attr(element, n::Description);
  tenure.Tag = Int(Attr(element, n::Index));
  if (Int(Attr(element, n::Title)) == kLeasehold) ReadHeadLease(element, tenure.CreateHeadLease());
}

void VPISCES16Reader::ReadHeadLease(pugi::xml_node element, VHeadLease& headLease) {
  if (const pugi::xml_node rent = element.child(n::Rent)) {
    ReadRentPayment(rent, headLease.RentReceived);
    ReadScheduledRent(rent, headLease);
  }
  headLease.HeadRentPercentage = Float(Attr(element, n::HeadRentPercentage));
  ApplyLeaseholdBasis(Int(Attr(element, n::LeaseholdBasis)), headLease);
  // A date given as none leaves the head lease's existing date in place, where ReadInterest
  // assigns a unit's dates whatever they hold.
  if (!IsNoDate(Attr(element, n::LeaseStartDate))) {
    headLease.Lease.StartDate = Date(element, n::LeaseStartDate);
  }
  if (!IsNoDate(Attr(element, n::LeaseExpiryDate))) {
    headLease.Lease.ExpiryDate = Date(element, n::LeaseExpiryDate);
  }
  // Zero counts as no frequency and keeps the existing one; ReadInterest, by contrast, stores a
  // zero.
  if (const int frequency = Int(Attr(element, n::ReviewFrequency)); frequency != 0) {
    headLease.Lease.ReviewFrequency = frequency;
  }
  if (const pugi::xml_node landlord = element.child(n::Landlord)) {
    headLease.Landlord = Attr(landlord, n::TradeName);
  }
  ReadRentReviews(element, headLease);
  headLease.MinimumRent.BaseRent = ReadMoney(element, n::BaseRent);
  headLease.MinimumRent.Margin = ReadMoney(element, n::Margin);
}

void VPISCES16Reader::ReadUnit(pugi::xml_node element, VUnit& unit, VProperty& property) {
  ReadIdentity(element, unit);
  unit.Name = Text(element);
  // An index-linked unit may get this replaced by its index base in ReadIndexBase, so it has to be
  // set before ReadInterest runs; the other way round the net ERV would overwrite the base.
  unit.ERV.Value = TextToCurr(Attr(element, n::NetERVUsed)).ToDouble();
  unit.ActivityCode = Attr(element, n::ActivityCode);
  ReadCategories(element, unit.Categories);
  ReadCapCategory(element, unit, property);
  unit.Tag = Int(Attr(element, n::Index));
  ReadInclusion(element, unit.Include);
  if (const pugi::xml_node interest = element.child(n::Job).child(n::Interest)) {
    ReadInterest(interest, unit, property);
  }
  ReadIncomeApportionment(element, unit, property);
  if (const pugi::xml_node overRented = element.child(n::ValueOverRented)) {
    ReadOverRented(overRented, unit);
  }
  ReadAdjustments(element, property, &unit);
  ReadAreas(element, unit);
}

void VPISCES16Reader::ReadInterest(pugi::xml_node element, VUnit& unit, VProperty& property) {
  if (const pugi::xml_node tenant = element.child(n::Tenant)) {
    unit.Tenant = Attr(tenant, n::TradeName);
    unit.SICCode = Attr(tenant, n::SICCode);
  }
  unit.Ref = Attr(element, n::Reference);
  ReadProducerTenantCategories(element, unit);
  unit.Lease.StartDate = Date(element, n::LeaseStartDate);
  unit.Lease.ExpiryDate = Date(element, n::LeaseExpiryDate);
  const std::string_view frequency = Attr(element, n::ReviewFrequency);
  // A lone dash stands for 5: " - " gives 5 after trimming, while "3" goes through Int and gives
  // 3.
  unit.Lease.ReviewFrequency = TrimText(frequency) == "-" ? 5 : Int(frequency);
  ReadRentReviews(element, unit);
  if (const pugi::xml_node rent = element.child(n::Rent)) {
    const bool indexLinked = HasIndexRent(rent);
    unit.LeaseType = indexLinked ? TLeaseType::IndexLinked : TLeaseType::Normal;
    ReadRentPayment(rent, unit.RentReceived);
    if (indexLinked) {
      unit.IndexationScope = TIndexationScope{TIndexationScopeItem::DCF};
      // Replaces the frequency read above, so it has to come after that assignment or the 1 would
      // be lost.
      unit.Lease.ReviewFrequency = 1;
      ReadIndexBase(rent, unit);
    } else {
      ReadScheduledRent(rent, unit);
    }
  }
  ReadVoids(element, unit, property);
  ReadBreaks(element, unit);
}

// Takes the latest dated review as the next one: reviews in 2024 and 2029 give 2029. Without a
// dated review both the review date and the upward-only flag keep their earlier values, which is
// why the writer's NoteUpwardOnly reports the flag as lost in that case.
void VPISCES16Reader::ReadRentReviews(pugi::xml_node element, VRentProducer& producer) const {
  TDateTime latest = kEmptyDate;
  ForEachChild(element, n::RentReview, [&latest](pugi::xml_node review) {
    if (const TDateTime date = Date(review, n::Date); date > latest) latest = date;
  });
  if (!(latest > 0)) return;
  producer.NextReviewDate = latest;
  producer.Lease.UpwardOnly = TextToBool(Attr(element, n::UpwardsOnly));
}

void VPISCES16Reader::ReadRentPayment(pugi::xml_node rent, VRentReceived& rentReceived) const {
  rentReceived.Advance = Int(Attr(rent, n::AdvanceOrArrears)) == kInAdvance;
  ReadPeriodicity(rent, rentReceived);
}

// Valued in mid-2024 with schedules starting in 2020, 2023 and 2026, started moves from 2020 to
// 2023 and 2026 is passed over, so the 2023 amount is taken. Valued in 2019, nothing has started
// and first supplies the 2020 amount. The order of the schedules in the file matters only between
// equal starts.
void VPISCES16Reader::ReadScheduledRent(pugi::xml_node rent, VRentProducer& producer) {
  pugi::xml_node started;
  pugi::xml_node first;
  TDateTime startedDate = 0;
  TDateTime firstDate = 0;
  ForEachChild(rent, n::PaymentSchedule, [&](pugi::xml_node schedule) {
    // An unreadable start counts as the earliest; of equal starts the first listed counts.
    const TDateTime start = Date(schedule, n::StartDate);
    // The test for an empty started lets in a schedule whose start is no later than the initial 0,
    // which the date comparison alone would refuse.
    if (start <= valuationDate_ && (!started || start > startedDate)) {
      started = schedule;
      startedDate = start;
    }
    if (!first || start < firstDate) {
      first = schedule;
      firstDate = start;
    }
  });
  // With no payment schedules both nodes are empty and CurrentRent keeps its earlier value.
  if (const pugi::xml_node chosen = started ? started : first) {
    producer.CurrentRent = ReadMoney(chosen, n::Amount);
  }
}

void VPISCES16Reader::ReadIndexBase(pugi::xml_node rent, VUnit& unit) const {
  pugi::xml_node latest;
  TDateTime latestDate = 0;
  ForEachChild(rent, n::PaymentSchedule, [&](pugi::xml_node schedule) {
    if (!IsScheduleEvent(schedule, n::IndexBase)) return;
    const TDateTime start = Date(schedule, n::StartDate);
    if (!latest || start > latestDate) {
      latest = schedule;
      latestDate = start;
    }
  });
  // Without a marked schedule the ERV that ReadUnit took from the net ERV stays. Of equal starts
  // the first listed wins, as the comparison is strict.
  if (latest) unit.ERV.Value = Float(Attr(latest, n::Amount));
}

void VPISCES16Reader::ReadCapRates(pugi::xml_node element, VCapProfile& profile) {
  // Rates are matched by Index, not by position, so 2 may come before 1. Another index is ignored,
  // a missing one leaves its rate alone, and a repeated one takes the last value.
  ForEachChild(element, n::CapRates, [&](pugi::xml_node rates) {
    const int index = Int(Attr(rates, n::Index));
    if (index == 1) profile.Rate1.Value = CapRate(Attr(rates, n::Rate));
    if (index == 2) profile.Rate2.Value = CapRate(Attr(rates, n::Rate));
  });
}

void VPISCES16Reader::ReadExitRates(pugi::xml_node element, VCapProfile& profile) const {
  ForEachChild(element, n::CapRates, [&](pugi::xml_node rates) {
    const int index = Int(Attr(rates, n::Index));
    if (index == 1) profile.ExitRate1.Value = CapRate(Attr(rates, n::Rate));
    if (index == 2) profile.ExitRate2.Value = CapRate(Attr(rates, n::Rate));
  });
}

void VPISCES16Reader::ReadGroupCapRates(pugi::xml_node job, VProperty& property) {
  // Groups name the categories the units made; they never make one.
  ForEachChild(job.child(n::CapitalValuationMethod), n::ValuationGroup, [&](pugi::xml_node group) {
    VCapProfile* profile =
        property.CapProfiles.FindByName(TrimText(Attr(group, n::CapitalizationCategory)));
    if (profile == nullptr) return;
    profile->ExcessRate.Value = CapRate(Attr(group, n::OverRentedRate));
    ReadCapRates(group, *profile);
    MarkRated(*profile);
    profile->Method = CapMethodOfCode(Int(Attr(group, n::Method)), profile->Method);
  });
  // Exit rates sit in a second set of groups, inside the DCF method, and are matched to the
  // profiles by category name again. This pass changes neither the method nor the other rates.
  const pugi::xml_node exit = job.child(n::DCFValuationMethod).child(n::CapitalValuationMethod);
  ForEachChild(exit, n::ValuationGroup, [&](pugi::xml_node group) {
    VCapProfile* profile =
        property.CapProfiles.FindByName(TrimText(Attr(group, n::CapitalizationCategory)));
    if (profile != nullptr) ReadExitRates(group, *profile);
  });
}

// Each unit's rate is a profile of the property's, named after its tenant.
void VPISCES16Reader::SetGrowthRate(pugi::xml_node rate, VUnit& unit, VProperty& property) {
  // GrowthProfiles takes over the profile on Add. No existing profile is looked up, so two units
  // with the same tenant get two profiles of the same name, each with its own rate and start year.
  auto* profile = new VRateProfile(&property.GrowthProfiles);
  property.GrowthProfiles.Add(profile);
  profile->Name = unit.Tenant;
  unit.GrowthProfileRef.SetObject(*profile);
  profile->SetRate(0, Float(Attr(rate, n::Rate)));
  profile->StartYear = YearOf(Date(rate, n::Date));
}

// A category that is not a unit's index names nothing in this version; files of other programs
// rely on such a rate being ignored.
void VPISCES16Reader::SetNamedGrowthRate(pugi::xml_node, std::string_view, VUnit&,
                                         VProperty&) const {}

// The say value is not locked in this version.
void VPISCES16Reader::ReadFirstCustomSay(pugi::xml_node, VProperty&) {}

// Amounts are taken as written.
void VPISCES16Reader::SettleCostAmount(VCost&, std::string_view, double, double) const {}

}  // namespace brantor
