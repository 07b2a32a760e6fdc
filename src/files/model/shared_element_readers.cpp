#include <algorithm>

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
#include "core/settings/category_list.h"
#include "core/settings/defaults.h"
#include "engine/valuation/valuation.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_read_context.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

namespace {

// The longest column a DCF is laid out in: a year.
constexpr int kMaxDCFIntervalMonths = 12;
// The calendar's last year.
constexpr int kLastYear = 9999;

}  // namespace

bool IsNamed(pugi::xml_node child, const char* expected) {
  return SameText(child.name(), expected);
}

void ReadCategories(pugi::xml_node element, VCategoryList& categories) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Category)) continue;
    const std::string type(TrimText(ReadText(child, names::Type)));
    const std::string value(TrimText(ReadText(child, names::Class)));
    if (!type.empty() && !value.empty()) categories.SetValue(type, value);
  }
}

void ReadCapProfile(pugi::xml_node element, VModelReadContext& context, VCapProfile& profile) {
  if (!element) return;
  context.ReadIdentity(element, profile);
  profile.Name = ReadText(element, names::Name);
  profile.Method = ReadEnum<TCapMethod>(element, names::Method);
  profile.Rate1.Value = ReadDecimal(element, names::Rate1);
  profile.Rate2.Value = ReadDecimal(element, names::Rate2);
  profile.ExcessRate.Value = ReadDecimal(element, names::ExcessRate);
  profile.ExitMethod = context.Version >= model_versions::kExitMethod
                           ? ReadEnum<TCapMethod>(element, names::ExitMethod)
                           : profile.Method;
  profile.ExitRate1.Value = ReadDecimal(element, names::ExitRate1);
  profile.ExitRate2.Value = ReadDecimal(element, names::ExitRate2);
}

void ReadRateProfile(pugi::xml_node element, VModelReadContext& context, VRateProfile& profile) {
  if (!element) return;
  context.ReadIdentity(element, profile);
  profile.Name = ReadText(element, names::Name);
  profile.StartYear = ReadInteger(element, names::StartYear);
  int index = 0;
  for (pugi::xml_node child : element.children()) {
    if (index >= profile.GetCount()) break;
    if (IsNamed(child, names::Rate)) profile.SetRate(index++, ReadDecimal(child, names::Value));
  }
}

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
    assumptions.ExitRates.ExitRate1 = ReadDecimal(part, names::Rate1);
    assumptions.ExitRates.ExitRate2 = ReadDecimal(part, names::Rate2);
    assumptions.ExitRates.ExitMethod = ReadEnum<TCapMethod>(part, names::Method);
  }
  if (const pugi::xml_node part = element.child(names::Growth)) {
    assumptions.Growth.Apply = ReadBool(part, names::Apply);
    ReadRateProfile(part.child(names::GrowthProfile), context, assumptions.Growth.GrowthProfile);
  }
  if (const pugi::xml_node part = element.child(names::Indexation)) {
    assumptions.Indexation.Apply = ReadBool(part, names::Apply);
    ReadRateProfile(part.child(names::IndexationProfile), context,
                    assumptions.Indexation.IndexationProfile);
  }
}

void ReadLegacyAssumptions(pugi::xml_node property, VModelReadContext& context,
                           VGlobalAssumptions& assumptions) {
  if (const pugi::xml_node dcf = property.child(names::DCF)) {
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

void ReadRecurrence(pugi::xml_node element, VRecurrence& recurrence) {
  if (!element) return;
  recurrence.Type = ReadEnum<TRecurrenceType>(element, names::Type);
  recurrence.Amount = ReadEnum<TRecurrenceAmount>(element, names::Amount);
  recurrence.Frequency = ReadInteger(element, names::Frequency);
  recurrence.WeekDay = ReadEnum<TWeekDay>(element, names::WeekDay);
  recurrence.DayOfMonth = ReadInteger(element, names::DayOfMonth);
  recurrence.MonthOfYear = ReadInteger(element, names::MonthOfYear);
  recurrence.StartDate = ReadDate(element, names::StartDate);
  recurrence.EndDate = ReadDate(element, names::EndDate);
}

void ReadTrigger(pugi::xml_node element, VTrigger& trigger) {
  const pugi::xml_node events = element.child(names::Events);
  if (!events) return;
  trigger.Include(TTriggerEvent::Review, ReadBool(events, names::Review));
  trigger.Include(TTriggerEvent::Relet, ReadBool(events, names::Relet));
  trigger.Include(TTriggerEvent::Vacant, ReadBool(events, names::Vacant));
  trigger.Include(TTriggerEvent::TenantBreak, ReadBool(events, names::TenantBreak));
  trigger.Include(TTriggerEvent::LandlordBreak, ReadBool(events, names::LandlordBreak));
}

void ReadVoidPeriod(pugi::xml_node element, VVoidPeriod& voidPeriod) {
  if (!element) return;
  voidPeriod.Frequency = ReadInteger(element, names::Frequency);
  voidPeriod.StartDelay = ReadInteger(element, names::StartDelay);
  voidPeriod.EndDelay = ReadInteger(element, names::EndDelay);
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
  context.ReadReference(element, names::GrowthProfileID, cost.GrowthProfileRef);
  ReadRateProfile(element.child(names::LocalGrowthProfile), context, cost.LocalGrowthProfile);
}

VValueCost ReadValueCost(pugi::xml_node element) {
  VValueCost cost;
  cost.Description = ReadText(element, names::Description);
  cost.Amount = ReadDecimal(element, names::Amount);
  cost.Calculated = ReadDecimal(element, names::Calculated);
  cost.Type = ReadEnum<TAmountType>(element, names::Type);
  return cost;
}

bool HasAttribute(pugi::xml_node element, const char* name) {
  return static_cast<bool>(element.attribute(name));
}

}  // namespace

void ReadPortfolioCost(pugi::xml_node element, VModelReadContext& context, VPortfolioCost& cost) {
  context.ReadIdentity(element, cost);
  cost.Name = ReadText(element, names::Name);
  cost.Basis = ReadEnum<TCostBasis>(element, names::Basis);
  cost.Schedule = ReadEnum<TCostSchedule>(element, names::Schedule);
  cost.Amount = ReadDecimal(element, names::Amount);
  cost.Receipt = ReadBool(element, names::Receipt);
  cost.ApportionMethod = ReadEnum<TApportionMethod>(element, names::ApportionMethod);
  cost.Date = ReadDate(element, names::Date);
  cost.Spread = ReadInteger(element, names::Spread);
  cost.ApplyInflation = ReadBool(element, names::ApplyInflation);
  ReadCostRules(element, context, cost);
}

void ReadPropertyCost(pugi::xml_node element, VModelReadContext& context, VCost& cost) {
  context.ReadIdentity(element, cost);
  cost.Name = ReadText(element, names::Name);
  cost.Group = ReadText(element, names::Group);
  context.CostGroups.Add(cost.Group);
  cost.Type = ReadEnum<TCostType>(element, names::Type);
  cost.Basis = ReadEnum<TCostBasis>(element, names::Basis);
  cost.Schedule = ReadEnum<TCostSchedule>(element, names::Schedule);
  cost.Amount = ReadDecimal(element, names::Amount);
  cost.ApportionMethod = ReadEnum<TApportionMethod>(element, names::ApportionMethod);
  cost.Receipt = ReadBool(element, names::Receipt);
  cost.Date = ReadDate(element, names::Date);
  cost.Spread = ReadInteger(element, names::Spread);
  if (HasAttribute(element, names::IncludeValuation)) {
    cost.IncludeValuation = ReadBool(element, names::IncludeValuation);
  }
  if (HasAttribute(element, names::IncludeDCF)) {
    cost.IncludeDCF = ReadBool(element, names::IncludeDCF);
  }
  cost.ApplyInflation = ReadBool(element, names::ApplyInflation);
  cost.DiscountRate = ReadDecimal(element, names::DiscountRate);
  ReadCostRules(element, context, cost);
  context.ReadReference(element, names::ApplyUnitID, cost.ApplyUnitRef);
}

void ReadTransaction(pugi::xml_node element, VTransaction& transaction) {
  if (!element) return;
  transaction.Date = ReadDate(element, names::Date);
  transaction.Method = ReadEnum<TManualAuto>(element, names::Method);
  transaction.Gross = ReadMoney(element, names::Gross);
  transaction.Net = ReadMoney(element, names::Net);
  transaction.NetNet = ReadMoney(element, names::NetNet);
  const pugi::xml_node costs = element.child(names::Cost);
  for (pugi::xml_node child : costs.children()) {
    if (IsNamed(child, names::PurchasersCost)) {
      transaction.Costs.PurchasersCosts.Add(ReadValueCost(child));
    }
  }
  if (const pugi::xml_node sellers = costs.child(names::SellersCost)) {
    transaction.Costs.SellersCost = ReadValueCost(sellers);
  }
}

void ReadValuation(pugi::xml_node element, VInvestment& investment) {
  if (!element) return;
  VValuation& valuation = GetValuation(investment);
  valuation.Gross = ReadDecimal(element, names::Gross);
  valuation.Net = ReadDecimal(element, names::Net);
  valuation.NetNet = ReadDecimal(element, names::NetNet);
  valuation.NetSay = ReadDecimal(element, names::NetSay);
  valuation.CapitalCosts.Total = ReadDecimal(element, names::CapitalCosts);
  valuation.PurchaseCosts.PurchasersCosts.Total = ReadDecimal(element, names::PurchasersCosts);
  valuation.PurchaseCosts.SellersCost.Calculated = ReadDecimal(element, names::SellersCosts);
  valuation.InitialYield = ReadDecimal(element, names::InitialYield);
  valuation.ReversionaryYield = ReadDecimal(element, names::ReversionaryYield);
  valuation.EquivalentYield = ReadDecimal(element, names::EquivalentYield);
  valuation.TrueEquivalentYield = ReadDecimal(element, names::TrueEquivalentYield);
  valuation.Locked = ReadBool(element, names::Locked);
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

void ReadDCF(pugi::xml_node element, VDCFSettings& dcf) {
  // Documents from before the DCF kept its settings hold no start: they get the defaults.
  const TDateTime start = ReadDate(element, names::StartDate);
  dcf = VDCFSettings::FromToday();
  // A start so late that the longest term would leave the calendar is damage too.
  if (IsEmptyDate(start) || DecodeDate(start).Year > kLastYear - VDefaults::kMaxCashflowTerm) {
    return;
  }
  dcf.StartDate = start;
  const TDateTime exit = ReadDate(element, names::ExitDate);
  // A damaged file can hold any exit: one not after the start, or beyond the longest term a
  // DCF may run, gives the default term.
  dcf.ExitDate = exit > start && exit <= IncYear(start, VDefaults::kMaxCashflowTerm)
                     ? exit
                     : IncYear(start, VOptions::Instance().Defaults->CashflowTerm);
  dcf.Interval = std::clamp(ReadInteger(element, names::Interval), 1, kMaxDCFIntervalMonths);
  dcf.CalcInterval = ReadInteger(element, names::CalcInterval);
  dcf.DiscountRate = ReadDecimal(element, names::DiscountRate);
  dcf.FinanceRate = ReadDecimal(element, names::FinanceRate);
  dcf.ReinvestRate = ReadDecimal(element, names::ReinvestRate);
  dcf.NPV = ReadDecimal(element, names::NPV);
  dcf.TrueNPV = ReadDecimal(element, names::TrueNPV);
  dcf.IRR = ReadDecimal(element, names::IRR);
  dcf.MIRR = ReadDecimal(element, names::MIRR);
  dcf.TrueIRR = ReadDecimal(element, names::TrueIRR);
  dcf.LevelOfDetail = ReadInteger(element, names::LevelOfDetail);
  dcf.CalcRentalValue = ReadBool(element, names::CalcRentalValue);
  dcf.CalcRentalRate = ReadBool(element, names::CalcRentalRate);
  dcf.CalcZoneARate = ReadBool(element, names::CalcZoneARate);
}

void ReadFinance(pugi::xml_node element, VFinance& finance) {
  for (pugi::xml_node child : element.children()) {
    if (!IsNamed(child, names::Loan)) continue;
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
    finance.Loans.Add(loan.release());
  }
}

void ReadValuationSettings(pugi::xml_node element, VValuationSettings& settings) {
  if (!element) return;
  settings.YPMethod = ReadEnum<TYPMethod>(element, names::YPMethod);
  settings.UseNominalRate = ReadBool(element, names::UseNominalRate);
  settings.SinkingFund = ReadDecimal(element, names::SinkingFund);
  settings.TaxRate = ReadDecimal(element, names::TaxRate);
  settings.Correction = ReadBool(element, names::Correction);
  settings.DualRateOnExcess = ReadBool(element, names::DualRateOnExcess);
  settings.PurchCostsPosition = ReadEnum<TPurchCostsPosition>(element, names::PurchCostsPosition);
  settings.HardcoreMethod = ReadEnum<THardcoreMethod>(element, names::HardcoreMethod);
  settings.ReversionEvent = ReadEnum<TReversionEvent>(element, names::ReversionEvent);
  settings.RunningYieldsBasis = ReadEnum<TRunningYieldsBasis>(element, names::RunningYieldsBasis);
  settings.OverrideParent = ReadBool(element, names::OverrideParent);
}

}  // namespace brantor
