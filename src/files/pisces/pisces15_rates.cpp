// What the "Job" of a property and of a unit says about money: costs, valuation results, rates
// and the DCF settings.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/period.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces15_reader.h"
#include "files/pisces/pisces15_reading.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

using namespace pisces_reading;
namespace n = pisces_names;

namespace {

// Used when the analysis period is blank or unreadable. The warning in ReadDCFSettings spells the
// number out, so the two must change together.
constexpr int kDefaultAnalysisYears = 5;

// The caller passes the profile's present method as the fallback, so a code outside 0 to 3 changes
// nothing.
TCapMethod CapMethodOfCode(int code, TCapMethod otherwise) {
  switch (code) {
    case 0:
      return TCapMethod::TermReversion;
    case 1:
      return TCapMethod::Hardcore;
    case 2:
      return TCapMethod::InitialYield;
    case 3:
      return TCapMethod::ShortcutDCF;
    default:
      return otherwise;
  }
}

}  // namespace

// Adjustments of the property and of its units all land in the property's cost list. A null unit
// means the property's own; otherwise the cost is tied to the unit through ApplyUnitRef.
void VPISCES15Reader::ReadAdjustments(pugi::xml_node parent, VProperty& property, VUnit* unit) {
  // Only the property's own capital adjustments make up its capital costs.
  if (unit == nullptr) GetValuation(property).CapitalCosts.Total = 0;
  ForEachChild(parent, n::CapitalAdjustment, [&](pugi::xml_node element) {
    std::unique_ptr<VCost> created = property.Costs.NewCost();
    VCost& cost = *created;
    // The reference is taken before release, because the unique pointer is empty afterwards. From
    // here on the cost is filled in through that reference while the list holds it.
    property.Costs.Add(created.release());
    if (unit != nullptr) cost.ApplyUnitRef.SetObject(*unit);
    cost.Type = TCostType::Capital;
    cost.DiscountRate = Float(Attr(element, n::DiscountRate));
    cost.ApplyInflation = TextToBool(Attr(element, n::ApplyInflation));
    ReadCost(element, cost);
    // This has to follow ReadCost, which sets the explicit amount with its sign turned.
    // Adjustments written as -1000 and -250 bring the total to 1250.
    if (unit == nullptr) GetValuation(property).CapitalCosts.Total += cost.ExplicitAmount;
  });
  ForEachChild(parent, n::RevenueAdjustment, [&](pugi::xml_node element) {
    std::unique_ptr<VCost> created = property.Costs.NewCost();
    VCost& cost = *created;
    property.Costs.Add(created.release());
    if (unit != nullptr) cost.ApplyUnitRef.SetObject(*unit);
    ReadCost(element, cost);
    cost.Type = TCostType::Income;
  });
}

// Fills what capital and revenue adjustments have in common; the cost type is left to the caller.
// The amounts are settled last, because that depends on the basis read just before.
void VPISCES15Reader::ReadCost(pugi::xml_node element, VCost& cost) {
  ReadIdentity(element, cost);
  cost.Name = Text(element);
  // Costs are written negative and held positive.
  const double amount = -Float(Attr(element, n::Amount));
  const double explicitAmount = -Float(Attr(element, n::ExplicitAmount));
  cost.Amount = amount;
  cost.ExplicitAmount = explicitAmount;
  cost.Recurrence.StartDate = Date(element, n::StartDate);
  cost.Recurrence.EndDate = Date(element, n::EndDate);
  cost.Date = cost.Recurrence.StartDate;
  cost.Schedule = TCostSchedule::Recurring;
  const std::string_view frequency = TrimText(Attr(element, n::Frequency));
  if (frequency == "A") {
    cost.Recurrence.Type = TRecurrenceType::Yearly;
  } else if (frequency == "S" || frequency == "Q" || frequency == "M") {
    // Half-yearly, quarterly and monthly costs all become monthly recurrences with a step of 6, 3
    // or 1 months. Any other code but "A" leaves the recurrence type as the new cost had it.
    cost.Recurrence.Type = TRecurrenceType::Monthly;
    cost.Recurrence.Frequency = frequency == "S" ? 6 : frequency == "Q" ? 3 : 1;
  }
  switch (Int(Attr(element, n::Basis))) {
    case 1:
      cost.Basis = TCostBasis::Amount;
      break;
    case 2:
      cost.Basis = TCostBasis::PassingRent;
      break;
    case 3:
      cost.Basis = TCostBasis::ERV;
      break;
    case 4:
      cost.Basis = TCostBasis::Rate;
      break;
    // An unknown code keeps the basis the cost was created with.
    default:
      break;
  }
  SettleCostAmount(cost, frequency, amount, explicitAmount);
}

void VPISCES15Reader::SettleCostAmount(VCost& cost, std::string_view frequency, double amount,
                                       double explicitAmount) const {
  // That producer writes the sum of a cost paid more than once a year in its explicit amount.
  if (Header.Source == VPISCESHeader::kOstralInvestor && cost.Basis == TCostBasis::Amount &&
      frequency != "A" && explicitAmount != amount) {
    // A quarterly cost with an amount of 100 and an explicit amount of 400 is held as 400. The
    // test for "A" lets a blank or unknown frequency through as well.
    cost.Amount = explicitAmount;
  }
  // Receipts are negative: they round like costs, away from zero.
  if (cost.Basis == TCostBasis::Rate) {
    // A rate keeps two decimals and a share of rent three, so a rate of 0.125 becomes 0.13 and
    // -0.125 becomes -0.13. Costs with a fixed amount are not rounded here.
    cost.Amount = RoundHalfAwayFromZero(cost.Amount, 2);
  } else if (cost.Basis == TCostBasis::PassingRent || cost.Basis == TCostBasis::ERV) {
    cost.Amount = RoundHalfAwayFromZero(cost.Amount, 3);
  }
}

void VPISCES15Reader::ReadValuation(pugi::xml_node method, VProperty& property) {
  VValuation& valuation = GetValuation(property);
  valuation.InitialYield = Float(Attr(method, n::OutputInitialYield));
  valuation.ReversionaryYield = Float(Attr(method, n::OutputReversionaryYield));
  valuation.EquivalentYield = Float(Attr(method, n::EquivalentYield));
  // Without a CapitalValue element the three values stay as they were, whereas the yields above
  // are assigned in any case.
  if (const pugi::xml_node value = method.child(n::CapitalValue)) {
    valuation.Gross = Float(Attr(value, n::GrossValue));
    valuation.Net = Float(Attr(value, n::NetValue));
    valuation.NetNet = Float(Attr(value, n::NetNetValue));
  }
  ForEachChild(method, n::RunningYield, [this, &valuation](pugi::xml_node element) {
    VRunningYield& item = valuation.RunningYields.Add(VRunningYield{});
    item.Date = Date(element, n::Date);
    item.Yield = Float(Attr(element, n::Yield));
    // The rents behind a yield come from the Vardel extension alone. Where it is absent, the item
    // keeps the incomes it was created with.
    ForEachCustom(element, n::Vardel, n::VardelRunYieldRent, [this, &item](pugi::xml_node rent) {
      item.GrossIncome = Float(Attr(rent, n::GrossRent));
      item.NetIncome = Float(Attr(rent, n::NetRent));
    });
  });
}

void VPISCES15Reader::ReadYPSettings(pugi::xml_node method, VProperty& property) {
  VValuationSettings& settings = property.ValuationSettings;
  // Set before any code is looked at, so the property uses its own settings even when none of the
  // pairs below matches.
  settings.OverrideParent = true;
  const std::string_view frequency = Attr(method, n::YpFrequency);
  const std::string_view occurrence = Attr(method, n::YpOccurence);
  // Frequency and occurrence count only as a pair. "Q" with "R", for instance, matches none of the
  // three tests and leaves the method unchanged.
  if (frequency == "A" && occurrence == "R") settings.YPMethod = TYPMethod::AnnuallyInArrears;
  if (frequency == "Q" && occurrence == "A") settings.YPMethod = TYPMethod::QuarterlyInAdvance;
  // Only 1.6.1 documents have a monthly timing.
  if (frequency == "M" && occurrence == "A") settings.YPMethod = TYPMethod::MonthlyInAdvance;
  // The fund's rates are taken from type 2 alone; with another type, or no fund, the present
  // settings stay.
  if (const pugi::xml_node fund = method.child(n::SinkingFund);
      fund && Int(Attr(fund, n::Type)) == 2) {
    settings.SinkingFund = Float(Attr(fund, n::DualRate));
    settings.TaxRate = Float(Attr(fund, n::TaxRate));
    settings.Correction = TextToBool(Attr(fund, n::ApplyCorrection));
  }
}

// Shared by the group and the unit rates. The method is changed only where the Vardel extension
// gives one.
void VPISCES15Reader::ReadCapRates(pugi::xml_node element, VCapProfile& profile) {
  profile.Rate1.Value = CapRate(Attr(element, n::Initial));
  profile.Rate2.Value = CapRate(Attr(element, n::Reversion));
  ForEachCustom(element, n::Vardel, n::VardelCapRate, [this, &profile](pugi::xml_node rate) {
    profile.Method = CapMethodOfCode(Int(Attr(rate, n::Method)), profile.Method);
  });
}

// Rates go to profiles the property already has, matched by category name. None is created here,
// so the profiles must exist beforehand, and rates for an unknown category are passed over.
void VPISCES15Reader::ReadGroupCapRates(pugi::xml_node job, VProperty& property) {
  const pugi::xml_node method = job.child(n::CapitalValuationMethod);
  ForEachChild(method, n::CapRates, [&](pugi::xml_node rates) {
    if (!SameText(Attr(rates, n::Type), n::Group)) return;
    const std::string_view category = Attr(rates, n::CapCategory);
    VCapProfile* profile = property.CapProfiles.FindByName(TrimText(category));
    if (profile == nullptr) return;
    profile->Name = category;
    ReadCapRates(rates, *profile);
    // Only the main rates mark a profile as rated; the excess and exit rates below do not.
    MarkRated(*profile);
  });
  ForEachChild(method, n::OverRentedCapRates, [&](pugi::xml_node rates) {
    const std::string_view category = TrimText(Attr(rates, n::CapCategory));
    // Over-rented rates without a category are left to ReadUnitCapRates, which goes through the
    // same kind of element by unit index.
    if (category.empty()) return;
    if (VCapProfile* profile = property.CapProfiles.FindByName(category)) {
      profile->ExcessRate.Value = CapRate(Attr(rates, n::Rate));
    }
  });
  // The exit rates sit in a second CapitalValuationMethod, nested in the DCF method. In pugixml a
  // child of a missing node is an empty node, so a job without a DCF method needs no check of its
  // own.
  const pugi::xml_node exit = job.child(n::DCFValuationMethod).child(n::CapitalValuationMethod);
  ForEachChild(exit, n::CapRates, [&](pugi::xml_node rates) {
    const std::string_view category = TrimText(Attr(rates, n::CapCategory));
    if (VCapProfile* profile = property.CapProfiles.FindByName(category)) {
      profile->ExitRate1.Value = CapRate(Attr(rates, n::Initial));
      profile->ExitRate2.Value = CapRate(Attr(rates, n::Reversion));
    }
  });
}

void VPISCES15Reader::ReadPurchasersCosts(pugi::xml_node method, VProperty& property) {
  VValuation& valuation = GetValuation(property);
  VValueCosts& costs = property.Purchase.Costs.PurchasersCosts;
  costs.Total = 0;
  ForEachChild(method, n::PurchasersCost, [this, &costs](pugi::xml_node element) {
    VValueCost cost;
    cost.Description = element.child_value();
    // Any basis but "P", a missing one included, means a fixed amount.
    cost.Type = Attr(element, n::Basis) == "P" ? TAmountType::Percentage : TAmountType::Amount;
    cost.Amount = -Float(Attr(element, n::Amount));
    cost.Calculated = -Float(Attr(element, n::ExplicitAmount));
    // The total adds up the calculated sums, as Amount may be a percentage. A cost of -1.5 with
    // basis "P" and an explicit amount of -1500 adds 1500.
    costs.Total += cost.Calculated;
    costs.Add(cost);
  });
  // Comes after the loop so that the valuation is given the complete costs and their total.
  valuation.SetPurchaseCosts(property.Purchase.Costs, false, 0);
}

// The unit is found by the index on the rate itself, not by the element the job belongs to. An
// index that matches no unit is skipped.
void VPISCES15Reader::ReadUnitCapRates(pugi::xml_node element, VProperty& property) {
  const pugi::xml_node job = element.child(n::Job);
  const pugi::xml_node method = job.child(n::CapitalValuationMethod);
  ForEachChild(method, n::CapRates, [&](pugi::xml_node rates) {
    if (!SameText(Attr(rates, n::Type), n::Unit)) return;
    VUnit* unit = UnitOfIndex(property, Int(Attr(rates, n::UnitIndex)));
    if (unit == nullptr) return;
    ReadCapRates(rates, unit->LocalCapProfile);
    // Points the unit at its own profile, so that the rates just read apply to it instead of those
    // of a profile it referred to before.
    unit->CapProfileRef.SetObject(unit->LocalCapProfile);
  });
  ForEachChild(method, n::OverRentedCapRates, [&](pugi::xml_node rates) {
    if (VUnit* unit = UnitOfIndex(property, Int(Attr(rates, n::UnitIndex)))) {
      // This loop must stay after the one above: units with rates of their own have been switched
      // to their local profile by then, and GetCapProfile is meant to find that one.
      unit->GetCapProfile().ExcessRate.Value = CapRate(Attr(rates, n::Rate));
    }
  });
  const pugi::xml_node exit = job.child(n::DCFValuationMethod).child(n::CapitalValuationMethod);
  ForEachChild(exit, n::CapRates, [&](pugi::xml_node rates) {
    if (!SameText(Attr(rates, n::Type), n::Unit)) return;
    VUnit* unit = UnitOfIndex(property, Int(Attr(rates, n::UnitIndex)));
    if (unit == nullptr) return;
    // Repeated here because a unit may have exit rates without having had capital rates in the
    // first loop.
    unit->CapProfileRef.SetObject(unit->LocalCapProfile);
    unit->LocalCapProfile.ExitRate1.Value = CapRate(Attr(rates, n::Initial));
    unit->LocalCapProfile.ExitRate2.Value = CapRate(Attr(rates, n::Reversion));
  });
}

// The category decides where the rate goes. "3" means the unit with index 3 and its local profile,
// while a name such as "Offices" means a profile of the property, used by the unit whose index is
// on the element.
void VPISCES15Reader::ReadGrowthRates(pugi::xml_node element, VProperty& property) {
  const pugi::xml_node growth =
      element.child(n::Job).child(n::DCFValuationMethod).child(n::GrowthProfile);
  const std::string_view category = TrimText(Attr(growth, n::Category));
  const pugi::xml_node rate = growth.child(n::GrowthRate);
  // This also ends the reading when the job, the DCF method or the growth profile is absent, since
  // the rate is then an empty node.
  if (category.empty() || !rate) return;
  if (!AllDigits(category)) {
    // A profile of the property's, which the unit whose element names it grows by.
    if (VUnit* unit = UnitOfIndex(property, Int(Attr(element, n::Index)))) {
      SetNamedGrowthRate(rate, category, *unit, property);
    }
    return;
  }
  if (VUnit* unit = UnitOfIndex(property, Int(category))) SetGrowthRate(rate, *unit, property);
}

// A named profile is shared: a second unit naming it gets the same profile, and the rate and start
// year read last replace the earlier ones.
void VPISCES15Reader::SetNamedGrowthRate(pugi::xml_node rate, std::string_view name, VUnit& unit,
                                         VProperty& property) const {
  VRateProfile& profile = FindOrAddNamed(property.GrowthProfiles, name);
  unit.GrowthProfileRef.SetObject(profile);
  profile.SetRate(0, Float(Attr(rate, n::Rate)));
  profile.StartYear = YearOf(Date(rate, n::Date));
}

void VPISCES15Reader::SetGrowthRate(pugi::xml_node rate, VUnit& unit, VProperty&) {
  // The unit's reference moves to its local profile, so the rate set here affects no other unit.
  unit.GrowthProfileRef.SetObject(unit.LocalGrowthProfile);
  unit.LocalGrowthProfile.SetRate(0, Float(Attr(rate, n::Rate)));
  unit.LocalGrowthProfile.StartYear = YearOf(Date(rate, n::Date));
}

// The property must already have its DCF object with the start date set, because the exit date is
// counted from it.
void VPISCES15Reader::ReadDCFSettings(pugi::xml_node element, VProperty& property) {
  VCustomDCF& dcf = *property.DCF;
  const std::string_view text = Attr(element, n::AnalysisPeriod);
  VPeriod period{.Years = kDefaultAnalysisYears};
  // A blank period takes the default silently; text that cannot be used takes it with a warning.
  // The text is parsed into a separate variable, so a failed attempt leaves nothing behind in the
  // default.
  if (!TrimText(text).empty()) {
    VPeriod read;
    // Beyond a thousand years no date can be reached.
    if (TryDMYTextToPeriod(text, read) && std::abs(read.Years) < 1000 &&
        std::abs(read.Months) < 12000 && std::abs(read.Days) < 366000) {
      period = read;
    } else {
      Warn(propertyName_ + ": the analysis period \"" + std::string(text) +
           "\" is not a period; 5 years are used.");
    }
  }
  // Years are added first, then months, then days. A start on 15 March 2020 with 2 years, 6 months
  // and 10 days gives 25 September 2022.
  dcf.ExitDate = IncDay(IncMonth(IncYear(dcf.StartDate, period.Years), period.Months), period.Days);
  // A negative discount rate is raised to 0, while the IRR is kept as written and may be negative.
  dcf.DiscountRate = std::max(0.0, Float(Attr(element, n::DiscountRate)));
  dcf.IRR = Float(Attr(element, n::IRR));
}

void VPISCES15Reader::ReadSayValue(pugi::xml_node element, VProperty& property) {
  VValuation& valuation = GetValuation(property);
  ForEachCustom(element, n::Vardel, n::VardelProperty, [this, &valuation](pugi::xml_node say) {
    valuation.NetSay = Float(Attr(say, n::SayValue));
  });
  // Runs last, so a say value found there replaces the one from the loop above. It is also what
  // sets the lock.
  ReadFirstCustomSay(element, property);
}

void VPISCES15Reader::ReadFirstCustomSay(pugi::xml_node element, VProperty& property) {
  VValuation& valuation = GetValuation(property);
  // The first extension whatever its system, as that producer writes its say value there.
  if (const pugi::xml_node say = element.child(n::Custom).child(n::VardelProperty)) {
    valuation.NetSay = Float(Attr(say, n::SayValue));
    valuation.Locked = TextToBool(Attr(say, n::SayValueLocked));
  }
}

}  // namespace brantor
