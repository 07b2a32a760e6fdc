#include <memory>

#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"
#include "core/xml/xml_helpers.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_read_context.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// The quarter-day profiles older documents named by a region word.
constexpr char kScottishWord[] = "Scottish";
constexpr char kIrishWord[] = "Irish";
constexpr char kScottishProfile[] = "Scottish Traditional";
constexpr char kEnglishProfile[] = "English Traditional";

std::string QuarterDaysProfileFromRegion(std::string_view region) {
  if (SameText(region, kScottishWord)) return kScottishProfile;
  if (SameText(region, kIrishWord)) return kIrishWord;
  return kEnglishProfile;
}

// 0 is no period at all: the element holds a count of at least one.
int AtLeastOne(int value) {
  return value == 0 ? 1 : value;
}

// The parts units and head leases share.

void ReadLease(pugi::xml_node element, VLease& lease) {
  if (!element) return;
  lease.StartDate = ReadDate(element, names::StartDate);
  lease.ExpiryDate = ReadDate(element, names::ExpiryDate);
  lease.UpwardOnly = ReadBool(element, names::UpwardOnly);
  lease.ReviewFrequency = ReadInteger(element, names::ReviewFrequency);
}

void ReadRentReceived(pugi::xml_node element, const VModelReadContext& context,
                      VRentReceived& received) {
  if (!element) return;
  const std::string profileName = ReadText(element, names::QuarterDaysProfileName);
  received.QuarterDaysProfileName = context.Version >= model_versions::kQuarterDaysProfileName
                                        ? profileName
                                        : QuarterDaysProfileFromRegion(profileName);
  received.Advance = ReadBool(element, names::Advance);
  received.Recurrence = ReadEnum<TRentRecurrence>(element, names::Recurrence);
  received.Frequency = AtLeastOne(ReadInteger(element, names::Frequency));
  received.WeekDay = ReadEnum<TWeekDay>(element, names::WeekDay);
  received.DayOfMonth = AtLeastOne(ReadInteger(element, names::DayOfMonth));
  received.MonthOfYear = AtLeastOne(ReadInteger(element, names::MonthOfYear));
}

void ReadRentalProfile(pugi::xml_node element, VRentalProfile& profile) {
  if (!element) return;
  profile.Auto = ReadBool(element, names::Auto);
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Row)) continue;
    auto row = std::make_unique<VRentalRow>();
    row->Date = ReadDate(child, names::Date);
    row->Amount = ReadDecimal(child, names::Amount);
    row->Event = ReadEnum<TRentEvent>(child, names::Event);
    row->Basis = ReadEnum<TRentBasis>(child, names::Value);
    profile.Add(std::move(row));
  }
}

void ReadOverage(pugi::xml_node element, VOverage& overage) {
  if (!element) return;
  overage.Enabled = ReadBool(element, names::Enabled);
  overage.Event = ReadEnum<TOverageEvent>(element, names::Event);
  overage.EndDate = ReadDate(element, names::EndDate);
}

void ReadHeadLease(pugi::xml_node element, VModelReadContext& context, VHeadLease& lease) {
  ReadRentReceived(element.child(names::RentReceived), context, lease.RentReceived);
  ReadLease(element.child(names::Lease), lease.Lease);
  ReadRentalProfile(element.child(names::RentalProfile), lease.RentalProfile);
  lease.Landlord = ReadText(element, names::Landlord);
  lease.CurrentRent = ReadMoney(element, names::CurrentRent);
  lease.ERV.Value = ReadMoney(element, names::ERV).ToDouble();
  lease.NextReviewDate = ReadDate(element, names::NextReviewDate);
  lease.HeadRent = ReadEnum<THeadRentMethod>(element, names::HeadRent);
  lease.Geared = ReadBool(element, names::Geared);
  lease.Gearing = ReadDecimal(element, names::Gearing);
  lease.HeadRentGearedTo = ReadEnum<THeadRentGearedTo>(element, names::HeadRentGearedTo);
  lease.HeadRentPercentage = ReadDecimal(element, names::HeadRentPercentage);
  if (const pugi::xml_node minimumRent = element.child(names::MinimumRent)) {
    lease.MinimumRent.Margin = ReadMoney(minimumRent, names::Margin);
    lease.MinimumRent.BaseRent = ReadMoney(minimumRent, names::BaseRent);
    lease.MinimumRent.Minimum = ReadMoney(minimumRent, names::Minimum);
  }
  lease.HeadRentValuation = ReadEnum<THeadRentValuation>(element, names::HeadRentValuation);
  lease.HeadRentDeduction = ReadEnum<THeadRentDeduction>(element, names::HeadRentDeduction);
  lease.HeadRentApportionMethod =
      ReadEnum<TApportionMethod>(element, names::HeadRentApportionMethod);
  context.ReadReference(element, names::CapProfileID, lease.CapProfileRef);
  ReadCapProfile(element.child(names::LocalCapProfile), context, lease.LocalCapProfile);
  ReadOverage(element.child(names::Overage), lease.Overage);
}

// The parts of units only.

void ReadIndexationScope(pugi::xml_node element, TIndexationScope& scope) {
  using Item = TIndexationScopeItem;
  scope = ReadFlags<Item, std::uint8_t>(
      element, {{names::Valuation, Item::Valuation}, {names::DCF, Item::DCF}});
}

void ReadIndexationOptions(pugi::xml_node element, VIndexationOptions& options) {
  if (!element) return;
  options.OverrideAnniversary = ReadBool(element, names::OverrideAnniversary);
  options.Day = ReadInteger(element, names::Day);
  options.Month = ReadInteger(element, names::Month);
  options.Holiday = ReadInteger(element, names::Holiday);
  options.Threshold = ReadDecimal(element, names::Threshold);
  options.Discount = ReadDecimal(element, names::Discount);
  options.Additional = ReadDecimal(element, names::Additional);
  options.ThresholdReset = ReadBool(element, names::ThresholdReset);
}

void ReadNextLease(pugi::xml_node element, VModelReadContext& context, VNextLease& lease) {
  if (!element) return;
  lease.RentFreePeriod = ReadInteger(element, names::RentFreePeriod);
  lease.ReviewFrequency = ReadInteger(element, names::ReviewFrequency);
  lease.ReletProbability = ReadDecimal(element, names::ReletProbability);
  // Its own rates survive a save and reopen like a unit's.
  ReadCapProfile(element.child(names::LocalCapProfile), context, lease.LocalCapProfile);
  context.ReadReference(element, names::CapProfileID, lease.CapProfileID);
}

void ReadRecurringLease(pugi::xml_node element, VRecurringLease& lease) {
  if (!element) return;
  if (const pugi::xml_node term = element.child(names::LeaseTerm)) {
    lease.LeaseTerm.Years = ReadInteger(term, names::Years);
    lease.LeaseTerm.Months = ReadInteger(term, names::Months);
    lease.LeaseTerm.Days = ReadInteger(term, names::Days);
  }
  lease.Active = ReadBool(element, names::Active);
  lease.FinalVoidPeriod = ReadInteger(element, names::FinalVoidPeriod);
}

void ReadAreaSchedule(pugi::xml_node element, VAreaSchedule& schedule) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Area)) continue;
    auto area = std::make_unique<VArea>();
    area->Floor = ReadText(child, names::Floor);
    area->Description = ReadText(child, names::Description);
    area->Type = ReadEnum<TAreaType>(child, names::Type);
    area->Area = ReadDecimal(child, names::Area);
    area->Rate = ReadDecimal(child, names::Rate);
    area->Percentage = ReadDecimal(child, names::Percentage);
    area->Units = ReadInteger(child, names::Units);
    area->Adjustment = ReadDecimal(child, names::Adjustment);
    area->ERV = ReadDecimal(child, names::ERV);
    schedule.Add(std::move(area));
  }
}

void ReadBreaks(pugi::xml_node element, VBreakSchedule& breaks) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Break)) continue;
    auto item = std::make_unique<VBreak>();
    item->Date = ReadDate(child, names::Date);
    item->Tenant = ReadBool(child, names::Tenant);
    item->Landlord = ReadBool(child, names::Landlord);
    item->BreakType = ReadEnum<TBreakType>(child, names::BreakType);
    item->Years = ReadInteger(child, names::Years);
    breaks.Add(std::move(item));
  }
  breaks.SetActiveBreakIndex(ReadInteger(element, names::ActiveBreakIndex));
}

void ReadUnitAttributes(pugi::xml_node element, VUnit& unit) {
  unit.Name = ReadText(element, names::Name);
  unit.Ref = ReadText(element, names::Ref);
  unit.Include = !element.attribute(names::Include) || ReadBool(element, names::Include);
  unit.Tenant = ReadText(element, names::Tenant);
  unit.ParentCompany = ReadText(element, names::ParentCompany);
  unit.Address = ReadText(element, names::Address);
  unit.CurrentRent = ReadMoney(element, names::CurrentRent);
  unit.ERV.Value = ReadMoney(element, names::ERV).ToDouble();
  unit.OutstandingRR = ReadBool(element, names::OutstandingRR);
  unit.AnticipatedRent = ReadDecimal(element, names::AnticipatedRent);
  unit.NextReviewDate = ReadDate(element, names::NextReviewDate);
  unit.Gearing = ReadDecimal(element, names::Gearing);
  unit.LeaseType = ReadEnum<TLeaseType>(element, names::LeaseType);
  unit.RentFreePeriod = ReadInteger(element, names::RentFreePeriod);
  unit.InitialVoidPeriod = ReadInteger(element, names::InitialVoidPeriod);
  unit.FinalVoidPeriod = ReadInteger(element, names::FinalVoidPeriod);
  unit.HoldingOver = ReadBool(element, names::HoldingOver);
  unit.SICCode = ReadText(element, names::SICCode);
  unit.ActivityCode = ReadText(element, names::ActivityCode);
}

}  // namespace

void ReadTenure(pugi::xml_node element, VModelReadContext& context, VTenure& tenure) {
  tenure.Name = ReadText(element, names::Name);
  context.ReadIdentity(element, tenure);
  // The source identity is the one the tenure now has, so that its units are found again.
  tenure.SourceID.Assign(VSourceID(tenure));
  if (const pugi::xml_node headLease = element.child(names::HeadLease)) {
    ReadHeadLease(headLease, context, tenure.CreateHeadLease());
  }
}

void ReadUnit(pugi::xml_node element, VModelReadContext& context, VUnit& unit) {
  context.ReadIdentity(element, unit);
  unit.SourceID.Assign(VSourceID(unit));
  ReadUnitAttributes(element, unit);
  if (context.Version >= model_versions::kIndexationScope) {
    ReadIndexationScope(element.child(names::IndexationScope), unit.IndexationScope);
  } else if (unit.LeaseType == TLeaseType::IndexLinked) {
    unit.IndexationScope = TIndexationScope{TIndexationScopeItem::DCF};
  }
  ReadLease(element.child(names::Lease), unit.Lease);
  ReadNextLease(element.child(names::NextLease), context, unit.NextLease);
  ReadRecurringLease(element.child(names::RecurringLease), unit.RecurringLease);
  ReadOverage(element.child(names::Overage), unit.Overage);
  ReadRentReceived(element.child(names::RentReceived), context, unit.RentReceived);
  ReadRentalProfile(element.child(names::RentalProfile), unit.RentalProfile);
  ReadIndexationOptions(element.child(names::IndexationOptions), unit.IndexationOptions);
  ReadAreaSchedule(element.child(names::AreaSchedule), unit.Areas);
  ReadCategories(element, unit.Categories);
  ReadBreaks(element, unit.Breaks);
  context.ReadReference(element, names::TenureID, unit.TenureRef);
  context.ReadReference(element, names::CapProfileID, unit.CapProfileRef);
  context.ReadReference(element, names::GrowthProfileID, unit.GrowthProfileRef);
  context.ReadReference(element, names::IndexationProfileID, unit.IndexationProfileRef);
  ReadRateProfile(element.child(names::LocalGrowthProfile), context, unit.LocalGrowthProfile);
  ReadRateProfile(element.child(names::LocalIndexationProfile), context,
                  unit.LocalIndexationProfile);
  ReadCapProfile(element.child(names::LocalCapProfile), context, unit.LocalCapProfile);
  unit.Notes = GetCDataChildText(element, names::Notes);
}

}  // namespace brantor
