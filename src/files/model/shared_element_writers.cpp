/*
 * Turns the shared parts of the model (identities, profiles, costs, transactions, valuations,
 * settings) into XML elements. Most writers take a parent node, append one new element to it and
 * fill that element from the object. Elements therefore come out in the order of the calls, and
 * calling a writer twice for the same object adds a second element. WriteIdentity, WriteCategories
 * and WriteCostRules instead write into an element the caller has already made. The larger writers
 * are built from the smaller ones: a cost takes its identity, recurrence, trigger, void period and
 * growth profile from helpers here. Nothing is kept between calls.
 */
#include "core/model/assumptions/global_assumptions.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/dcf_settings.h"
#include "core/model/settings/valuation_settings.h"
#include "core/model/transactions/transaction.h"
#include "core/model/units/unit.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/no_rate.h"
#include "core/settings/category_list.h"
#include "core/xml/xml_helpers.h"
#include "engine/valuation/valuation.h"
#include "files/model/element_writers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

// The ID becomes a child element with the GUID as its text, not a value set on the element itself.
// The PISCES child uses the same ID name one level down, so the two do not collide.
void WriteIdentity(pugi::xml_node element, const VObject& object) {
  SetNodeText(element.append_child(names::ID), GUIDToText(object.GetID()));
  // Without a PISCESID the whole PISCES child is left out, even when PISCESSystem has a value.
  if (object.PISCESID.empty()) return;
  pugi::xml_node pisces = element.append_child(names::PISCES);
  AddText(pisces, names::System, object.PISCESSystem);
  AddText(pisces, names::ID, object.PISCESID);
}

void WriteNotes(pugi::xml_node parent, std::string_view notes) {
  // Notes go in a CDATA section, where characters such as < and & stand as typed.
  AddCDataElement(parent, names::Notes, notes);
}

// The element's name comes from the caller, so one object can hold several periods. The three
// parts are written as they stand, with no carrying from one to the next: 0 years and 18 months
// stays 0 and 18, not 1 and 6.
void WritePeriod(pugi::xml_node parent, const char* name, const VPeriod& period) {
  pugi::xml_node element = parent.append_child(name);
  AddInteger(element, names::Years, period.Years);
  AddInteger(element, names::Months, period.Months);
  AddInteger(element, names::Days, period.Days);
}

// Categories go straight into the element given, with no list element around them. An empty list
// writes nothing.
void WriteCategories(pugi::xml_node element, const VCategoryList& categories) {
  for (int i = 0; i < categories.Count(); ++i) {
    const VCategory& category = categories.GetCategory(i);
    pugi::xml_node child = element.append_child(names::Category);
    // The names cross over here: the category's Value is stored as Class and its Name as Type. A
    // reader has to undo the same swap.
    AddText(child, names::Class, category.Value);
    AddText(child, names::Type, category.Name);
  }
}

// Normal and exit rates are written side by side whatever the two methods are, so rates that a
// method does not use still survive a save. ExcessRate has no exit counterpart.
void WriteCapProfile(pugi::xml_node parent, const char* name, const VCapProfile& profile) {
  pugi::xml_node element = parent.append_child(name);
  WriteIdentity(element, profile);
  AddText(element, names::Name, profile.Name);
  AddEnum(element, names::Method, profile.Method);
  AddDecimal(element, names::Rate1, profile.Rate1.Value);
  AddDecimal(element, names::Rate2, profile.Rate2.Value);
  AddDecimal(element, names::ExcessRate, profile.ExcessRate.Value);
  AddEnum(element, names::ExitMethod, profile.ExitMethod);
  AddDecimal(element, names::ExitRate1, profile.ExitRate1.Value);
  AddDecimal(element, names::ExitRate2, profile.ExitRate2.Value);
}

void WriteRateProfile(pugi::xml_node parent, const char* name, const VRateProfile& profile) {
  pugi::xml_node element = parent.append_child(name);
  WriteIdentity(element, profile);
  AddText(element, names::Name, profile.Name);
  AddInteger(element, names::StartYear, profile.StartYear);
  // A Rate child holds a value but no year or index, so its position is what tells it from the
  // others. Three rates give three children, and changing their order would change the profile.
  for (int i = 0; i < profile.GetCount(); ++i) {
    AddDecimal(element.append_child(names::Rate), names::Value, profile.GetRate(i));
  }
}

// The assumptions are split into groups, each a child element with its own Apply. The other values
// of a group are written even when Apply is false, so switching a group off does not lose what was
// entered.
void WriteGlobalAssumptions(pugi::xml_node parent, const VGlobalAssumptions& assumptions) {
  pugi::xml_node element = parent.append_child(names::GlobalAssumptions);
  pugi::xml_node reletRentFree = element.append_child(names::ReletRentFree);
  AddBool(reletRentFree, names::Apply, assumptions.ReletRentFree.Apply);
  AddInteger(reletRentFree, names::ReletRentFreePeriod,
             assumptions.ReletRentFree.ReletRentFreePeriod);
  pugi::xml_node finalVoid = element.append_child(names::FinalVoid);
  AddBool(finalVoid, names::Apply, assumptions.FinalVoid.Apply);
  AddInteger(finalVoid, names::FinalVoidPeriod, assumptions.FinalVoid.FinalVoidPeriod);
  pugi::xml_node breaks = element.append_child(names::Break);
  AddBool(breaks, names::Apply, assumptions.Break.Apply);
  AddEnum(breaks, names::BreakRule, assumptions.Break.BreakRule);
  pugi::xml_node rates = element.append_child(names::Rates);
  AddBool(rates, names::Apply, assumptions.Rates.Apply);
  AddDecimal(rates, names::Rate1, assumptions.Rates.Rate1);
  AddDecimal(rates, names::Rate2, assumptions.Rates.Rate2);
  AddDecimal(rates, names::ExcessRate, assumptions.Rates.ExcessRate);
  AddEnum(rates, names::Method, assumptions.Rates.Method);
  pugi::xml_node exitRates = element.append_child(names::ExitRates);
  AddBool(exitRates, names::Apply, assumptions.ExitRates.Apply);
  // ExitRate1, ExitRate2 and ExitMethod are stored as Rate1, Rate2 and Method, the names the Rates
  // group uses too. The enclosing ExitRates element is what keeps them apart.
  AddDecimal(exitRates, names::Rate1, assumptions.ExitRates.ExitRate1);
  AddDecimal(exitRates, names::Rate2, assumptions.ExitRates.ExitRate2);
  AddEnum(exitRates, names::Method, assumptions.ExitRates.ExitMethod);
  pugi::xml_node growth = element.append_child(names::Growth);
  AddBool(growth, names::Apply, assumptions.Growth.Apply);
  // The profile is nested whole inside the group, with its own identity and rates, rather than
  // referred to by ID.
  WriteRateProfile(growth, names::GrowthProfile, assumptions.Growth.GrowthProfile);
  pugi::xml_node indexation = element.append_child(names::Indexation);
  AddBool(indexation, names::Apply, assumptions.Indexation.Apply);
  WriteRateProfile(indexation, names::IndexationProfile, assumptions.Indexation.IndexationProfile);
}

namespace {

// Type does not select which fields are written: the week day, day of month and month of year go
// out together for any kind of recurrence.
void WriteRecurrence(pugi::xml_node parent, const VRecurrence& recurrence) {
  pugi::xml_node element = parent.append_child(names::Recurrence);
  AddEnum(element, names::Type, recurrence.Type);
  AddEnum(element, names::Amount, recurrence.Amount);
  AddInteger(element, names::Frequency, recurrence.Frequency);
  AddEnum(element, names::WeekDay, recurrence.WeekDay);
  AddInteger(element, names::DayOfMonth, recurrence.DayOfMonth);
  AddInteger(element, names::MonthOfYear, recurrence.MonthOfYear);
  AddDate(element, names::StartDate, recurrence.StartDate);
  AddDate(element, names::EndDate, recurrence.EndDate);
}

void WriteTrigger(pugi::xml_node parent, const VTrigger& trigger) {
  // The flags sit two levels down, in Events inside Trigger, and both elements are made even when
  // the trigger contains no event.
  pugi::xml_node events = parent.append_child(names::Trigger).append_child(names::Events);
  // The set is stored as one flag for each event, by name. An event added to TTriggerEvent needs a
  // line of its own here, or it is dropped on saving.
  AddFlag(events, names::Review, trigger.Contains(TTriggerEvent::Review));
  AddFlag(events, names::Relet, trigger.Contains(TTriggerEvent::Relet));
  AddFlag(events, names::Vacant, trigger.Contains(TTriggerEvent::Vacant));
  AddFlag(events, names::TenantBreak, trigger.Contains(TTriggerEvent::TenantBreak));
  AddFlag(events, names::LandlordBreak, trigger.Contains(TTriggerEvent::LandlordBreak));
}

void WriteVoidPeriod(pugi::xml_node parent, const VVoidPeriod& voidPeriod) {
  pugi::xml_node element = parent.append_child(names::VoidPeriod);
  AddInteger(element, names::Frequency, voidPeriod.Frequency);
  AddInteger(element, names::StartDelay, voidPeriod.StartDelay);
  AddInteger(element, names::EndDelay, voidPeriod.EndDelay);
  // The numbers belong to the VoidPeriod element, while the kinds of void it covers are flags on a
  // Periods child. A kind without a line here is not saved.
  pugi::xml_node periods = element.append_child(names::Periods);
  AddFlag(periods, names::InitialVoid, voidPeriod.Contains(TVoidPeriodKind::InitialVoid));
  AddFlag(periods, names::FinalVoid, voidPeriod.Contains(TVoidPeriodKind::FinalVoid));
  AddFlag(periods, names::RentFree, voidPeriod.Contains(TVoidPeriodKind::RentFree));
}

// The rules and the growth profile, which close both kinds of cost element.
void WriteCostRules(pugi::xml_node element, VCustomCost& cost) {
  // These calls fix the order of the child elements: Recurrence, Trigger, VoidPeriod, then
  // LocalGrowthProfile.
  WriteRecurrence(element, cost.Recurrence);
  WriteTrigger(element, cost.Trigger);
  WriteVoidPeriod(element, cost.VoidPeriod);
  // The reference to a growth profile and the cost's own local profile are both written; having
  // one does not leave out the other.
  AddReference(element, names::GrowthProfileID, cost.GetGrowthProfile());
  WriteRateProfile(element, names::LocalGrowthProfile, cost.LocalGrowthProfile);
}

void WriteValueCost(pugi::xml_node parent, const char* name, const VValueCost& cost) {
  pugi::xml_node element = parent.append_child(name);
  AddText(element, names::Description, cost.Description);
  // Amount and Calculated are stored separately: the first is not worked out again from the
  // second, nor the second from the first.
  AddDecimal(element, names::Amount, cost.Amount);
  AddDecimal(element, names::Calculated, cost.Calculated);
  AddEnum(element, names::Type, cost.Type);
}

}  // namespace

// Portfolio and property costs share the element name Cost, so the parent tells which kind it is.
// This kind has no Group, Type, IncludeValuation, IncludeDCF, DiscountRate or unit.
void WritePortfolioCost(pugi::xml_node parent, VPortfolioCost& cost) {
  pugi::xml_node element = parent.append_child(names::Cost);
  WriteIdentity(element, cost);
  AddText(element, names::Name, cost.Name);
  AddEnum(element, names::Basis, cost.Basis);
  AddEnum(element, names::Schedule, cost.Schedule);
  AddDecimal(element, names::Amount, cost.Amount);
  AddBool(element, names::Receipt, cost.Receipt);
  AddEnum(element, names::ApportionMethod, cost.ApportionMethod);
  AddDate(element, names::Date, cost.Date);
  AddInteger(element, names::Spread, cost.Spread);
  AddBool(element, names::ApplyInflation, cost.ApplyInflation);
  WriteCostRules(element, cost);
}

// Its values overlap with those of a portfolio cost but are written here separately. A field added
// to both kinds needs a line in both writers, unless it belongs in WriteCostRules.
void WritePropertyCost(pugi::xml_node parent, VCost& cost) {
  pugi::xml_node element = parent.append_child(names::Cost);
  WriteIdentity(element, cost);
  AddText(element, names::Name, cost.Name);
  AddText(element, names::Group, cost.Group);
  AddEnum(element, names::Type, cost.Type);
  AddEnum(element, names::Basis, cost.Basis);
  AddEnum(element, names::Schedule, cost.Schedule);
  AddDecimal(element, names::Amount, cost.Amount);
  AddEnum(element, names::ApportionMethod, cost.ApportionMethod);
  AddBool(element, names::Receipt, cost.Receipt);
  AddDate(element, names::Date, cost.Date);
  AddInteger(element, names::Spread, cost.Spread);
  AddBool(element, names::IncludeValuation, cost.IncludeValuation);
  AddBool(element, names::IncludeDCF, cost.IncludeDCF);
  AddBool(element, names::ApplyInflation, cost.ApplyInflation);
  AddDecimal(element, names::DiscountRate, cost.DiscountRate);
  WriteCostRules(element, cost);
  // The unit is optional: when GetApplyUnit returns null, no ApplyUnitID is written at all, rather
  // than an empty one.
  if (const VUnit* unit = cost.GetApplyUnit()) AddReference(element, names::ApplyUnitID, *unit);
}

// The caller's name tells one transaction from another under the same parent.
void WriteTransaction(pugi::xml_node parent, const char* name, const VTransaction& transaction) {
  pugi::xml_node element = parent.append_child(name);
  AddDate(element, names::Date, transaction.Date);
  AddEnum(element, names::Method, transaction.Method);
  AddMoney(element, names::Gross, transaction.Gross);
  AddMoney(element, names::Net, transaction.Net);
  AddMoney(element, names::NetNet, transaction.NetNet);
  pugi::xml_node costs = element.append_child(names::Cost);
  // The purchaser's costs are a list, so the Cost child gets one PurchasersCost for each item, in
  // list order.
  for (const VValueCost& cost : transaction.Costs.PurchasersCosts.Costs()) {
    WriteValueCost(costs, names::PurchasersCost, cost);
  }
  // There is a single seller's cost and it is written last, even when the list above is empty.
  // With two purchaser's costs, Cost therefore holds three children.
  WriteValueCost(costs, names::SellersCost, transaction.Costs.SellersCost);
}

void WriteValuation(pugi::xml_node parent, const VCustomValuation* stored) {
  // Stands in when there is no valuation to write, so the Valuation element is still made, with a
  // new object's values. It has to live until the end of the function because the reference below
  // may be bound to it.
  const VValuation never;
  // The cast gives null both for a null pointer and for a valuation of another type, so the two
  // cases end up the same.
  const auto* found = dynamic_cast<const VValuation*>(stored);
  const VValuation& valuation = found != nullptr ? *found : never;
  pugi::xml_node element = parent.append_child(names::Valuation);
  AddDecimal(element, names::Gross, valuation.Gross);
  AddDecimal(element, names::Net, valuation.Net);
  AddDecimal(element, names::NetNet, valuation.NetNet);
  AddDecimal(element, names::NetSay, valuation.NetSay);
  // For capital and purchaser's costs the total is stored; for the seller's cost, which is a
  // single item, it is the Calculated figure. The separate items behind the totals are not written
  // here.
  AddDecimal(element, names::CapitalCosts, valuation.CapitalCosts.Total);
  AddDecimal(element, names::PurchasersCosts, valuation.PurchaseCosts.PurchasersCosts.Total);
  AddDecimal(element, names::SellersCosts, valuation.PurchaseCosts.SellersCost.Calculated);
  AddDecimal(element, names::InitialYield, valuation.InitialYield);
  AddDecimal(element, names::ReversionaryYield, valuation.ReversionaryYield);
  AddDecimal(element, names::EquivalentYield, valuation.EquivalentYield);
  AddDecimal(element, names::TrueEquivalentYield, valuation.TrueEquivalentYield);
  AddBool(element, names::Locked, valuation.Locked);
  // Running yields become repeated children beside the values above, one for each item and in the
  // order the list holds them.
  for (int i = 0; i < valuation.RunningYields.GetCount(); ++i) {
    const VRunningYield& yield = valuation.RunningYields.GetItem(i);
    pugi::xml_node row = element.append_child(names::RunningYield);
    AddDate(row, names::Date, yield.Date);
    AddDecimal(row, names::Yield, yield.Yield);
    AddDecimal(row, names::GrossIncome, yield.GrossIncome);
    AddDecimal(row, names::NetIncome, yield.NetIncome);
  }
}

// The settings and the results worked out under them, such as NPV and IRR, are stored in one
// element.
void WriteDCF(pugi::xml_node parent, const VDCFSettings& dcf) {
  pugi::xml_node element = parent.append_child(names::DCF);
  AddDate(element, names::StartDate, dcf.StartDate);
  AddDate(element, names::ExitDate, dcf.ExitDate);
  AddInteger(element, names::Interval, dcf.Interval);
  AddInteger(element, names::CalcInterval, dcf.CalcInterval);
  AddDecimal(element, names::DiscountRate, dcf.DiscountRate);
  AddDecimal(element, names::FinanceRate, dcf.FinanceRate);
  AddDecimal(element, names::ReinvestRate, dcf.ReinvestRate);
  AddDecimal(element, names::NPV, dcf.NPV);
  AddDecimal(element, names::TrueNPV, dcf.TrueNPV);
  // IRR and MIRR pass through StoredRate before they are written, whereas TrueIRR below goes out
  // as it is.
  AddDecimal(element, names::IRR, StoredRate(dcf.IRR));
  AddDecimal(element, names::MIRR, StoredRate(dcf.MIRR));
  AddDecimal(element, names::TrueIRR, dcf.TrueIRR);
  AddInteger(element, names::LevelOfDetail, dcf.LevelOfDetail);
  AddBool(element, names::CalcRentalValue, dcf.CalcRentalValue);
  AddBool(element, names::CalcRentalRate, dcf.CalcRentalRate);
  AddBool(element, names::CalcZoneARate, dcf.CalcZoneARate);
}

// The Finance element is made even when there are no loans, and is then empty.
void WriteFinance(pugi::xml_node parent, const VFinance& finance) {
  pugi::xml_node element = parent.append_child(names::Finance);
  // The list holds pointers that are used without a test, so it must not contain a null entry.
  for (const VLoan* loan : finance.Loans.Items()) {
    pugi::xml_node row = element.append_child(names::Loan);
    AddText(row, names::Name, loan->Name);
    AddDecimal(row, names::Amount, loan->Amount);
    AddDecimal(row, names::FutureAmount, loan->FutureAmount);
    AddDecimal(row, names::DebitRate, loan->DebitRate);
    AddEnum(row, names::Compounding, loan->Compounding);
    AddEnum(row, names::LoanType, loan->LoanType);
    AddEnum(row, names::LoanValue, loan->LoanValue);
    AddDate(row, names::StartDate, loan->StartDate);
    AddDate(row, names::EndDate, loan->EndDate);
  }
}

void WriteValuationSettings(pugi::xml_node parent, const VValuationSettings& settings) {
  pugi::xml_node element = parent.append_child(names::ValuationSettings);
  AddEnum(element, names::YPMethod, settings.YPMethod);
  AddBool(element, names::UseNominalRate, settings.UseNominalRate);
  AddDecimal(element, names::SinkingFund, settings.SinkingFund);
  AddDecimal(element, names::TaxRate, settings.TaxRate);
  AddBool(element, names::Correction, settings.Correction);
  AddBool(element, names::DualRateOnExcess, settings.DualRateOnExcess);
  AddEnum(element, names::PurchCostsPosition, settings.PurchCostsPosition);
  AddEnum(element, names::HardcoreMethod, settings.HardcoreMethod);
  AddEnum(element, names::ReversionEvent, settings.ReversionEvent);
  AddEnum(element, names::RunningYieldsBasis, settings.RunningYieldsBasis);
  // The other settings above are written whatever OverrideParent says, so they are still there if
  // it is later switched on.
  AddBool(element, names::OverrideParent, settings.OverrideParent);
}

}  // namespace brantor
