/*
 * Reads the parts of a model document that portfolios, properties and their costs have in common,
 * from profiles and assumptions to transactions, valuations and DCF settings. Most functions take
 * an XML element and fill an object the caller already owns, and several return at once when the
 * element is missing, which leaves that object as it was made. Identities and references go
 * through the read context, which also carries the document's version and collects cost group
 * names. The cost readers are built from smaller private ones for recurrence, trigger and void
 * period. Stored results are taken as they stand, without recalculation.
 */
#include <algorithm>
#include <cstddef>
#include <span>

#include "core/model/assumptions/global_assumptions.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/dcf_settings.h"
#include "core/model/investment/investment.h"
#include "core/model/settings/valuation_settings.h"
#include "core/model/transactions/transaction.h"
#include "core/options/options.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/sorted_text_list.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/settings/category_list.h"
#include "core/settings/defaults.h"
#include "core/xml/xml_helpers.h"
#include "engine/valuation/valuation.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_read_context.h"
#include "files/model/model_value_text.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// The longest column a DCF is laid out in: a year.
constexpr int kMaxDCFIntervalMonths = 12;
// The calendar's last year.
constexpr int kLastYear = 9999;

// Whether two texts of the document are the same, letter by letter in line: mostly short numbers.
bool IsSameText(const char* text, const char* other) {
  // Stops at the first difference or at the end of text. If other is the shorter, its closing zero
  // differs from the current letter and ends the loop, so neither text is read past its end. "5.5"
  // and "5.50" count as different, which only costs a second conversion.
  while (*text != 0 && *text == *other) {
    ++text;
    ++other;
  }
  return *text == *other;
}

}  // namespace

// Compares without regard to ASCII case and needs both names to end together. "capprofile" matches
// "CapProfile", while "Rate" against "Rate1" leaves the loop with '1' still unread in expected and
// gives false.
bool IsNamed(const char* name, const char* expected) {
  // Letter by letter without measuring the name first: a walk over an element's children tests
  // each, and most differ from expected at the first letter.
  const auto upper = [](char c) {
    // Only a to z are folded, whatever the locale; other bytes must match exactly.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  while (*name != 0 && upper(*name) == upper(*expected)) {
    ++name;
    ++expected;
  }
  return *name == 0 && *expected == 0;
}

// Type and class are trimmed before the test, so an entry where either is missing or only blanks
// is dropped instead of setting a category without a name or a value.
void ReadCategory(pugi::xml_node child, VCategoryList& categories) {
  const std::string_view type = TrimText(ReadText(child, names::Type));
  const std::string_view value = TrimText(ReadText(child, names::Class));
  if (!type.empty() && !value.empty()) categories.SetValue(type, value);
}

// Children with other names are passed over. The loop has no condition of its own: IsPastLastChild
// ends it, and is given the name already fetched.
void ReadCategories(pugi::xml_node element, VCategoryList& categories) {
  for (pugi::xml_node child = element.first_child();; child = child.next_sibling()) {
    const char* name = child.name();
    if (IsPastLastChild(child, name)) break;
    if (IsNamed(name, names::Category)) ReadCategory(child, categories);
  }
}

// Without an element the profile keeps what its caller gave it, its identity included.
void ReadCapProfile(pugi::xml_node element, VModelReadContext& context, VCapProfile& profile) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  context.ReadIdentity(element, profile);
  profile.Name = ReadText(attributes, names::Name);
  profile.Method = ReadEnum<TCapMethod>(attributes, names::Method);
  profile.Rate1.Value = ReadDecimal(attributes, names::Rate1);
  profile.Rate2.Value = ReadDecimal(attributes, names::Rate2);
  profile.ExcessRate.Value = ReadDecimal(attributes, names::ExcessRate);
  // This relies on Method having been read above. A version 6 document with a given Method gets
  // that same method on exit, whatever an ExitMethod attribute says; from version 7 the attribute
  // decides. The exit rates are read for every version.
  profile.ExitMethod = context.Version >= model_versions::kExitMethod
                           ? ReadEnum<TCapMethod>(attributes, names::ExitMethod)
                           : profile.Method;
  profile.ExitRate1.Value = ReadDecimal(attributes, names::ExitRate1);
  profile.ExitRate2.Value = ReadDecimal(attributes, names::ExitRate2);
}

// The rates fill the profile's table in document order, one slot for each Rate child. Fewer rates
// than slots leave the remaining slots as they were, and surplus rates are dropped. The other
// children are gathered on the same walk and turned into the identity once it has ended.
void ReadRateProfile(pugi::xml_node element, VModelReadContext& context, VRateProfile& profile) {
  if (!element) return;
  // The rates are most of a profile's children: one walk finds them and its identity.
  VIdentityChildren identity;
  // A view of the profile's own table, so storing into it below changes the profile directly.
  const std::span<double> rates = profile.Rates();
  std::size_t index = 0;
  // Most profiles hold one rate for many years: a rate written as the one before it is that rate
  // again, and its text is not read a second time.
  const char* lastText = nullptr;
  // Meaningful only once lastText is set, which is why the test below looks for null first.
  // lastText points into the XML document, so that document must stay unchanged during the walk.
  double lastRate = 0;
  // Walked by sibling, which asks the XML library less for each child than an iterator does.
  for (pugi::xml_node child = element.first_child();; child = child.next_sibling()) {
    const char* name = child.name();
    if (IsPastLastChild(child, name)) break;
    // A rate is told first, by its name as written and only then ignoring case; no rate can be
    // the identity's.
    if (!HasName(name, names::Rate) && !IsNamed(name, names::Rate)) {
      // Any child that is not a rate is offered to the identity, which picks out its own.
      identity.Take(child, name);
      continue;
    }
    // Goes on instead of leaving the loop, because a child of the identity may still follow the
    // surplus rates.
    if (index == rates.size()) continue;
    // A rate's value is its only attribute as written; any other order is looked up.
    const pugi::xml_attribute first = child.first_attribute();
    // A Rate without a Value still takes its slot: its text is not a number and reads as 0, so the
    // rates after it keep their years.
    const char* text =
        HasName(first.name(), names::Value) ? first.value() : child.attribute(names::Value).value();
    // For the texts "3", "3" and "2.5" the conversion runs twice, and the table receives 3, 3 and
    // 2.5.
    if (lastText == nullptr || !IsSameText(text, lastText)) {
      lastText = text;
      lastRate = TextToDecimal(text);
    }
    rates[index++] = lastRate;
  }
  // Has to wait for the end of the walk, since the identity's children may stand anywhere among
  // the rates.
  context.ReadIdentity(element, identity, profile);
  const VAttributeCursor attributes(element);
  profile.Name = ReadText(attributes, names::Name);
  profile.StartYear = ReadInteger(attributes, names::StartYear);
}

// Every part is optional and is read only when its element is there; an absent part keeps the
// values the assumptions came with. Its Apply flag does not decide whether the rest is read, so
// the figures of a switched-off assumption survive a save and reload.
void ReadGlobalAssumptions(pugi::xml_node element, VModelReadContext& context,
                           VGlobalAssumptions& assumptions) {
  if (!element) return;
  if (const pugi::xml_node part = element.child(names::ReletRentFree)) {
    assumptions.ReletRentFree.Apply = ReadBool(part, names::Apply);
    assumptions.ReletRentFree.ReletRentFreePeriod = ReadInteger(part, names::ReletRentFreePeriod);
  }
  if (const pugi::xml_node part = element.child(names::FinalVoid)) {
    assumptions.FinalVoid.Apply = ReadBool(part, names::Apply);
    assumptions.FinalVoid.FinalVoidPeriod = ReadInteger(part, names::FinalVoidPeriod);
  }
  if (const pugi::xml_node part = element.child(names::Break)) {
    assumptions.Break.Apply = ReadBool(part, names::Apply);
    assumptions.Break.BreakRule = ReadEnum<TBreakRule>(part, names::BreakRule);
  }
  if (const pugi::xml_node part = element.child(names::Rates)) {
    assumptions.Rates.Apply = ReadBool(part, names::Apply);
    assumptions.Rates.Rate1 = ReadDecimal(part, names::Rate1);
    assumptions.Rates.Rate2 = ReadDecimal(part, names::Rate2);
    assumptions.Rates.ExcessRate = ReadDecimal(part, names::ExcessRate);
    assumptions.Rates.Method = ReadEnum<TCapMethod>(part, names::Method);
  }
  if (const pugi::xml_node part = element.child(names::ExitRates)) {
    assumptions.ExitRates.Apply = ReadBool(part, names::Apply);
    // The exit rates reuse the attribute names of the Rates part, Rate1, Rate2 and Method, and
    // only the enclosing element tells them apart. They land in differently named members.
    assumptions.ExitRates.ExitRate1 = ReadDecimal(part, names::Rate1);
    assumptions.ExitRates.ExitRate2 = ReadDecimal(part, names::Rate2);
    assumptions.ExitRates.ExitMethod = ReadEnum<TCapMethod>(part, names::Method);
  }
  if (const pugi::xml_node part = element.child(names::Growth)) {
    // If the part is there but its profile is not, only Apply changes, as ReadRateProfile returns
    // at once on a missing element.
    assumptions.Growth.Apply = ReadBool(part, names::Apply);
    ReadRateProfile(part.child(names::GrowthProfile), context, assumptions.Growth.GrowthProfile);
  }
  if (const pugi::xml_node part = element.child(names::Indexation)) {
    assumptions.Indexation.Apply = ReadBool(part, names::Apply);
    ReadRateProfile(part.child(names::IndexationProfile), context,
                    assumptions.Indexation.IndexationProfile);
  }
}

// Takes the property's element itself, because the old values are spread over its DCF and exit
// valuation elements. Only growth and exit rates have a legacy source here; the other assumptions
// stay as they were. The version is not tested, so the caller has to choose between this and
// ReadGlobalAssumptions.
void ReadLegacyAssumptions(pugi::xml_node property, VModelReadContext& context,
                           VGlobalAssumptions& assumptions) {
  if (const pugi::xml_node dcf = property.child(names::DCF)) {
    // The old override flags turn into the Apply flags: OverrideGrowth for growth, and
    // OverrideProfiles for the exit rates below.
    assumptions.Growth.Apply = ReadBool(dcf, names::OverrideGrowth);
    ReadRateProfile(dcf.child(names::RentalGrowth), context, assumptions.Growth.GrowthProfile);
  }
  if (const pugi::xml_node exit = property.child(names::ExitValuationSettings)) {
    assumptions.ExitRates.Apply = ReadBool(exit, names::OverrideProfiles);
    assumptions.ExitRates.ExitMethod = ReadEnum<TCapMethod>(exit, names::CapMethod);
    assumptions.ExitRates.ExitRate1 = ReadDecimal(exit, names::Rate1);
    assumptions.ExitRates.ExitRate2 = ReadDecimal(exit, names::Rate2);
  }
}

namespace {

// All fields are read whatever the recurrence type, so values the chosen type may not need are
// kept too.
void ReadRecurrence(pugi::xml_node element, VRecurrence& recurrence) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  recurrence.Type = ReadEnum<TRecurrenceType>(attributes, names::Type);
  recurrence.Amount = ReadEnum<TRecurrenceAmount>(attributes, names::Amount);
  recurrence.Frequency = ReadInteger(attributes, names::Frequency);
  recurrence.WeekDay = ReadEnum<TWeekDay>(attributes, names::WeekDay);
  recurrence.DayOfMonth = ReadInteger(attributes, names::DayOfMonth);
  recurrence.MonthOfYear = ReadInteger(attributes, names::MonthOfYear);
  recurrence.StartDate = ReadDate(attributes, names::StartDate);
  recurrence.EndDate = ReadDate(attributes, names::EndDate);
}

// One test covers both a missing trigger and a trigger without events, since pugixml gives an
// empty node for a child of an empty node. In either case the trigger keeps its events.
void ReadTrigger(pugi::xml_node element, VTrigger& trigger) {
  const pugi::xml_node events = element.child(names::Events);
  if (!events) return;
  trigger.Include(TTriggerEvent::Review, ReadBool(events, names::Review));
  trigger.Include(TTriggerEvent::Relet, ReadBool(events, names::Relet));
  trigger.Include(TTriggerEvent::Vacant, ReadBool(events, names::Vacant));
  trigger.Include(TTriggerEvent::TenantBreak, ReadBool(events, names::TenantBreak));
  trigger.Include(TTriggerEvent::LandlordBreak, ReadBool(events, names::LandlordBreak));
}

// The figures are attributes of the element itself, while the kinds of void sit in a Periods
// child. Without that child the figures are still read and the kinds stay as they were.
void ReadVoidPeriod(pugi::xml_node element, VVoidPeriod& voidPeriod) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  voidPeriod.Frequency = ReadInteger(attributes, names::Frequency);
  voidPeriod.StartDelay = ReadInteger(attributes, names::StartDelay);
  voidPeriod.EndDelay = ReadInteger(attributes, names::EndDelay);
  if (const pugi::xml_node periods = element.child(names::Periods)) {
    voidPeriod.Include(TVoidPeriodKind::InitialVoid, ReadBool(periods, names::InitialVoid));
    voidPeriod.Include(TVoidPeriodKind::FinalVoid, ReadBool(periods, names::FinalVoid));
    voidPeriod.Include(TVoidPeriodKind::RentFree, ReadBool(periods, names::RentFree));
  }
}

// The rules and the growth profile, which close both kinds of cost element.
void ReadCostRules(pugi::xml_node element, VModelReadContext& context, VCustomCost& cost) {
  ReadRecurrence(element.child(names::Recurrence), cost.Recurrence);
  ReadTrigger(element.child(names::Trigger), cost.Trigger);
  ReadVoidPeriod(element.child(names::VoidPeriod), cost.VoidPeriod);
  // A cost can hold a reference to a shared profile and a local profile side by side, and both are
  // read whichever is in use. The reference goes through the context because the profile may have
  // been given a new identity in this read.
  context.ReadReference(element.attribute(names::GrowthProfileID), cost.GrowthProfileRef);
  ReadRateProfile(element.child(names::LocalGrowthProfile), context, cost.LocalGrowthProfile);
}

// Used for purchasers' and sellers' costs alike. Amount and Calculated are both taken from the
// document; neither is worked out from the other.
VValueCost ReadValueCost(pugi::xml_node element) {
  const VAttributeCursor attributes(element);
  VValueCost cost;
  cost.Description = ReadText(attributes, names::Description);
  cost.Amount = ReadDecimal(attributes, names::Amount);
  cost.Calculated = ReadDecimal(attributes, names::Calculated);
  cost.Type = ReadEnum<TAmountType>(attributes, names::Type);
  return cost;
}

}  // namespace

// There is no test for a missing element, so the caller passes one it has found. The rules and the
// growth profile are left to ReadCostRules, shared with property costs.
void ReadPortfolioCost(pugi::xml_node element, VModelReadContext& context, VPortfolioCost& cost) {
  const VAttributeCursor attributes(element);
  context.ReadIdentity(element, cost);
  cost.Name = ReadText(attributes, names::Name);
  cost.Basis = ReadEnum<TCostBasis>(attributes, names::Basis);
  cost.Schedule = ReadEnum<TCostSchedule>(attributes, names::Schedule);
  cost.Amount = ReadDecimal(attributes, names::Amount);
  cost.Receipt = ReadBool(attributes, names::Receipt);
  cost.ApportionMethod = ReadEnum<TApportionMethod>(attributes, names::ApportionMethod);
  cost.Date = ReadDate(attributes, names::Date);
  cost.Spread = ReadInteger(attributes, names::Spread);
  cost.ApplyInflation = ReadBool(attributes, names::ApplyInflation);
  ReadCostRules(element, context, cost);
}

// Differs from a portfolio cost in its group, type, inclusion flags, discount rate and unit
// reference; the closing rules are the same.
void ReadPropertyCost(pugi::xml_node element, VModelReadContext& context, VCost& cost) {
  const VAttributeCursor attributes(element);
  context.ReadIdentity(element, cost);
  cost.Name = ReadText(attributes, names::Name);
  cost.Group = ReadText(attributes, names::Group);
  // Collects the group names in use as the costs are read. Costs without a group are left out, so
  // no blank name enters the list.
  if (!cost.Group.empty()) context.CostGroups.Add(cost.Group);
  cost.Type = ReadEnum<TCostType>(attributes, names::Type);
  cost.Basis = ReadEnum<TCostBasis>(attributes, names::Basis);
  cost.Schedule = ReadEnum<TCostSchedule>(attributes, names::Schedule);
  cost.Amount = ReadDecimal(attributes, names::Amount);
  cost.ApportionMethod = ReadEnum<TApportionMethod>(attributes, names::ApportionMethod);
  cost.Receipt = ReadBool(attributes, names::Receipt);
  cost.Date = ReadDate(attributes, names::Date);
  cost.Spread = ReadInteger(attributes, names::Spread);
  // Set only when the attribute is there. A document without it leaves the value the new cost was
  // created with, and the same goes for IncludeDCF below.
  if (const pugi::xml_attribute include = attributes.Find(names::IncludeValuation)) {
    cost.IncludeValuation = AttributeTextToBool(include.value());
  }
  if (const pugi::xml_attribute include = attributes.Find(names::IncludeDCF)) {
    cost.IncludeDCF = AttributeTextToBool(include.value());
  }
  cost.ApplyInflation = ReadBool(attributes, names::ApplyInflation);
  cost.DiscountRate = ReadDecimal(attributes, names::DiscountRate);
  ReadCostRules(element, context, cost);
  // Read through the context like the profile reference, so that it follows the unit when this
  // read gave it another identity.
  context.ReadReference(attributes.Find(names::ApplyUnitID), cost.ApplyUnitRef);
}

// The three amounts are read as Money, whereas ReadValuation reads its figures of the same names
// as plain decimals.
void ReadTransaction(pugi::xml_node element, VTransaction& transaction) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  transaction.Date = ReadDate(attributes, names::Date);
  transaction.Method = ReadEnum<TManualAuto>(attributes, names::Method);
  transaction.Gross = ReadMoney(attributes, names::Gross);
  transaction.Net = ReadMoney(attributes, names::Net);
  transaction.NetNet = ReadMoney(attributes, names::NetNet);
  // No test is needed when there is no Cost child: an empty node has no children, so the loop does
  // not run and the sellers' cost is not found.
  const pugi::xml_node costs = element.child(names::Cost);
  // There may be several purchasers' costs, added in document order to those already in the list,
  // so the transaction should come in with none. Only one sellers' cost is read, the first.
  for (pugi::xml_node child : costs.children()) {
    if (IsNamed(child, names::PurchasersCost)) {
      transaction.Costs.PurchasersCosts.Add(ReadValueCost(child));
    }
  }
  if (const pugi::xml_node sellers = costs.child(names::SellersCost)) {
    transaction.Costs.SellersCost = ReadValueCost(sellers);
  }
}

// The missing element is tested before GetValuation is called, so an investment without a stored
// valuation is not asked for one.
void ReadValuation(pugi::xml_node element, VInvestment& investment) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  VValuation& valuation = GetValuation(investment);
  valuation.Gross = ReadDecimal(attributes, names::Gross);
  valuation.Net = ReadDecimal(attributes, names::Net);
  valuation.NetNet = ReadDecimal(attributes, names::NetNet);
  valuation.NetSay = ReadDecimal(attributes, names::NetSay);
  // For these costs only the totals are stored in the valuation element, with the sellers' cost as
  // its calculated amount; no itemised costs are restored here.
  valuation.CapitalCosts.Total = ReadDecimal(attributes, names::CapitalCosts);
  valuation.PurchaseCosts.PurchasersCosts.Total = ReadDecimal(attributes, names::PurchasersCosts);
  valuation.PurchaseCosts.SellersCost.Calculated = ReadDecimal(attributes, names::SellersCosts);
  valuation.InitialYield = ReadDecimal(attributes, names::InitialYield);
  valuation.ReversionaryYield = ReadDecimal(attributes, names::ReversionaryYield);
  valuation.EquivalentYield = ReadDecimal(attributes, names::EquivalentYield);
  valuation.TrueEquivalentYield = ReadDecimal(attributes, names::TrueEquivalentYield);
  valuation.Locked = ReadBool(attributes, names::Locked);
  // Running yields are appended in document order, so their sequence is that of the file.
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::RunningYield)) continue;
    VRunningYield yield;
    yield.Date = ReadDate(child, names::Date);
    yield.Yield = ReadDecimal(child, names::Yield);
    yield.GrossIncome = ReadDecimal(child, names::GrossIncome);
    yield.NetIncome = ReadDecimal(child, names::NetIncome);
    valuation.RunningYields.Add(yield);
  }
}

// Unlike its neighbours, this replaces whatever the caller had even when the element is missing,
// so the settings come out either as the defaults or as defaults overlaid with the document's
// values.
void ReadDCF(pugi::xml_node element, VDCFSettings& dcf) {
  const VAttributeCursor attributes(element);
  // Documents from before the DCF kept its settings hold no start: they get the defaults.
  const TDateTime start = ReadDate(attributes, names::StartDate);
  // Done before the start is judged, so the early return below leaves complete settings. A refused
  // start therefore drops the document's rates and results as well, not just its dates.
  dcf = VDCFSettings::FromToday();
  // A start so late that the longest term would leave the calendar is damage too.
  if (IsEmptyDate(start) || DecodeDate(start).Year > kLastYear - VDefaults::kMaxCashflowTerm) {
    return;
  }
  dcf.StartDate = start;
  // An exit on the start day is refused, while one exactly at the longest term is accepted. The
  // year limit checked above keeps the date of that longest term inside the calendar.
  const TDateTime exit = ReadDate(attributes, names::ExitDate);
  // A damaged file can hold any exit: one not after the start, or beyond the longest term a
  // DCF may run, gives the default term.
  dcf.ExitDate = exit > start && exit <= IncYear(start, VDefaults::kMaxCashflowTerm)
                     ? exit
                     : IncYear(start, VOptions::Instance().Defaults->CashflowTerm);
  // Brought into 1 to 12 instead of being refused: 0 or a negative number becomes 1, and 24
  // becomes 12.
  dcf.Interval = std::clamp(ReadInteger(attributes, names::Interval), 1, kMaxDCFIntervalMonths);
  dcf.CalcInterval = ReadInteger(attributes, names::CalcInterval);
  dcf.DiscountRate = ReadDecimal(attributes, names::DiscountRate);
  dcf.FinanceRate = ReadDecimal(attributes, names::FinanceRate);
  dcf.ReinvestRate = ReadDecimal(attributes, names::ReinvestRate);
  // These results are restored as saved, and nothing here checks them against the dates or the
  // interval, which may have been corrected above.
  dcf.NPV = ReadDecimal(attributes, names::NPV);
  dcf.TrueNPV = ReadDecimal(attributes, names::TrueNPV);
  dcf.IRR = ReadDecimal(attributes, names::IRR);
  dcf.MIRR = ReadDecimal(attributes, names::MIRR);
  dcf.TrueIRR = ReadDecimal(attributes, names::TrueIRR);
  dcf.LevelOfDetail = ReadInteger(attributes, names::LevelOfDetail);
  dcf.CalcRentalValue = ReadBool(attributes, names::CalcRentalValue);
  dcf.CalcRentalRate = ReadBool(attributes, names::CalcRentalRate);
  dcf.CalcZoneARate = ReadBool(attributes, names::CalcZoneARate);
}

// A missing element simply has no children, so no loan is added. Loans found are appended to those
// the finance already holds.
void ReadFinance(pugi::xml_node element, VFinance& finance) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Loan)) continue;
    // Held by a unique_ptr while its fields are read, so the loan is freed if one of the reads
    // throws.
    auto loan = std::make_unique<VLoan>(&finance.Loans);
    loan->Name = ReadText(child, names::Name);
    loan->Amount = ReadDecimal(child, names::Amount);
    loan->FutureAmount = ReadDecimal(child, names::FutureAmount);
    loan->DebitRate = ReadDecimal(child, names::DebitRate);
    loan->Compounding = ReadEnum<TCompounding>(child, names::Compounding);
    loan->LoanType = ReadEnum<TLoanType>(child, names::LoanType);
    loan->LoanValue = ReadEnum<TLoanValue>(child, names::LoanValue);
    loan->StartDate = ReadDate(child, names::StartDate);
    loan->EndDate = ReadDate(child, names::EndDate);
    // The loan joins the list only when complete; release gives up the local ownership in favour
    // of the list.
    finance.Loans.Add(loan.release());
  }
}

// Every setting is read even when OverrideParent is false, so a property's own choices are still
// there if the override is turned on later.
void ReadValuationSettings(pugi::xml_node element, VValuationSettings& settings) {
  if (!element) return;
  const VAttributeCursor attributes(element);
  settings.YPMethod = ReadEnum<TYPMethod>(attributes, names::YPMethod);
  settings.UseNominalRate = ReadBool(attributes, names::UseNominalRate);
  settings.SinkingFund = ReadDecimal(attributes, names::SinkingFund);
  settings.TaxRate = ReadDecimal(attributes, names::TaxRate);
  settings.Correction = ReadBool(attributes, names::Correction);
  settings.DualRateOnExcess = ReadBool(attributes, names::DualRateOnExcess);
  settings.PurchCostsPosition =
      ReadEnum<TPurchCostsPosition>(attributes, names::PurchCostsPosition);
  settings.HardcoreMethod = ReadEnum<THardcoreMethod>(attributes, names::HardcoreMethod);
  settings.ReversionEvent = ReadEnum<TReversionEvent>(attributes, names::ReversionEvent);
  settings.RunningYieldsBasis =
      ReadEnum<TRunningYieldsBasis>(attributes, names::RunningYieldsBasis);
  settings.OverrideParent = ReadBool(attributes, names::OverrideParent);
}

}  // namespace brantor
