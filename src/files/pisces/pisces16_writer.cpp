/*
 * Builds the XML of each property from the top down: sale and address, then a job with its
 * valuation, costs, DCF, units and tenure interests. Write gives WriteProperties a callback that
 * runs WriteProperty per property, and WriteJob then sets the state the deeper steps share:
 * valuationDate_, groups_ and ownGroups_. NameGroups has to refill the groups before the valuation
 * and the DCF are written, because both list them. The Note methods write no XML; they add to a
 * list the parts of the model that would not survive in the file.
 */
#include "files/pisces/pisces16_writer.h"

#include <algorithm>

#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/units/unit.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces15_writer.h"
#include "files/pisces/pisces16_writer_names.h"
#include "files/pisces/pisces_element_names.h"
#include "files/pisces/pisces_names.h"
#include "files/pisces/pisces_writer_names.h"

namespace brantor {

namespace n = pisces_names;

namespace {

// A job valued at its own date, as readers of the version take it; other types are valued at
// the day of reading, which would lose the valuation date.
constexpr const char* kValuationJob = "1";

// Any unit without a case of its own goes out as "F".
const char* DimensionsCode(TAreaUnit unit) {
  switch (unit) {
    case TAreaUnit::Metres:
      return "M";
    case TAreaUnit::Acres:
      return "A";
    case TAreaUnit::Hectares:
      return "H";
    default:
      return "F";
  }
}

// Goes together with YPOccurrenceCode, as one method needs both codes: QuarterlyInAdvance gives
// "Q" and "A", MonthlyInAdvance "M" and "A", AnnuallyInArrears "A" and "R". Any other method gives
// "A" and "A".
const char* YPFrequencyCode(TYPMethod method) {
  switch (method) {
    case TYPMethod::QuarterlyInAdvance:
      return "Q";
    case TYPMethod::MonthlyInAdvance:
      return "M";
    default:
      return "A";
  }
}

const char* YPOccurrenceCode(TYPMethod method) {
  return method == TYPMethod::AnnuallyInArrears ? "R" : "A";
}

// Has to mirror CapMethodOfCode in the reader, or a method would come back as another one. Methods
// beyond the first three share "4", which is read as InitialYield.
const char* CapMethodCode(TCapMethod method) {
  switch (method) {
    case TCapMethod::TermReversion:
      return "2";
    case TCapMethod::Hardcore:
      return "1";
    case TCapMethod::ShortcutDCF:
      return "3";
    default:
      return "4";
  }
}

}  // namespace

bool VPISCES16Writer::Write(VData& data) {
  // Set before anything is written, since WriteProperty takes the fund's name from it. It points
  // into data and copies nothing, so data has to outlive its use.
  Model = &data.Model;
  return WriteProperties(WriteContainer(), [this](pugi::xml_node element, VProperty& property) {
    WriteProperty(element, property);
  });
}

std::string VPISCES16Writer::GetVersion() const {
  return n::Version161;
}

void VPISCES16Writer::NotePropertyLosses(VProperty& property,
                                         std::vector<std::string>& lost) const {
  // The say value itself is still written by WriteProperty; only its lock has nowhere to go.
  if (GetValuation(property).Locked) lost.emplace_back("the say value's lock");
}

// A one-off income cost has no place in the version.
bool VPISCES16Writer::WritesCost(const VCost& cost) const {
  return cost.Type == TCostType::Capital || cost.Schedule == TCostSchedule::Recurring;
}

void VPISCES16Writer::NoteUnitLosses(const VUnit& unit, std::vector<std::string>& lost) const {
  if (!RowsKeptByHand(unit).empty()) lost.emplace_back("the rents kept by hand");
  // A unit's neutral gearing is 100, while a head lease's in NoteHeadLeaseLosses is 0; at that
  // value there is nothing to lose.
  if (unit.Gearing != 100) lost.emplace_back("the gearing");
  if (unit.HoldingOver) lost.emplace_back("holding over");
  if (unit.OutstandingRR) lost.emplace_back("the outstanding review");
  const VBreak* active = unit.Breaks.GetActiveBreak();
  // The active break does not count as lost, nor do those that IsRealBreak refuses. One entry
  // covers however many remain: three real breaks with one active add the message once. With no
  // active break every real one counts as lost.
  for (int i = 0; i < unit.Breaks.GetCount(); ++i) {
    const VBreak& brk = unit.Breaks.GetBreak(i);
    if (&brk == active || !IsRealBreak(brk)) continue;
    lost.emplace_back("the breaks not assumed active");
    break;
  }
  NoteUpwardOnly(unit, lost);
}

void VPISCES16Writer::NoteHeadLeaseLosses(const VHeadLease& headLease,
                                          std::vector<std::string>& lost) const {
  if (headLease.Gearing != 0) lost.emplace_back("the head rent's gearing");
  NoteUpwardOnly(headLease, lost);
}

void VPISCES16Writer::NoteModelLosses(std::vector<std::string>& lost) const {
  if (Model->Options.RentFreeERV) {
    lost.emplace_back("the rental value taken from the end of rent-free periods");
  }
}

// A reader takes upward-only reviews from the next review, which gives a date only when there is
// one.
void VPISCES16Writer::NoteUpwardOnly(const VRentProducer& producer,
                                     std::vector<std::string>& lost) {
  if (producer.Lease.UpwardOnly && !(producer.NextReviewDate > 0)) {
    lost.emplace_back("the upward-only reviews");
  }
}

void VPISCES16Writer::WriteProperty(pugi::xml_node element, VProperty& property) {
  // Comes first, because the say value below and the yields, values and IRR in the job are read
  // from the property's figures afterwards.
  UpdateFigures(property);
  Checksum.Add(n::Property);
  WriteID(element);
  if (pugi::xml_node note = AddCDataElement(element, n::Note, property.Notes)) WriteID(note);
  element.append_attribute(n::Currency) = property.CurrencyCode.c_str();
  element.append_attribute(n::Reference) = property.Ref.c_str();
  element.append_attribute(n::Fund) = Model->Portfolio.Name.c_str();
  element.append_attribute(n::Dimensions) = DimensionsCode(property.Dimensions);
  WriteCategories(element, property.Categories);
  WriteExclusion(element, property.Include);
  pugi::xml_node custom = element.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Vardel;
  // The same rounded figure goes out again as SayValue on the job's CapitalValue.
  custom.append_child(n::VardelProperty).append_attribute(n::SayValue) =
      FloatToText0(GetValuation(property).NetSay).c_str();
  WritePurchase(element, property);
  WriteSale(element.append_child(n::Sale), property);
  pugi::xml_node equity = element.append_child(n::EquityShare);
  WriteID(equity);
  equity.append_attribute(n::Percentage) = FloatToText5(property.EquityShare).c_str();
  pugi::xml_node address = element.append_child(n::Address);
  address.append_attribute(n::AbbreviatedPropertyAddress) = property.Name.c_str();
  WriteAddress(address, property);
  WriteJob(element.append_child(n::Job), property);
}

void VPISCES16Writer::WriteSale(pugi::xml_node sale, const VProperty& property) {
  WriteID(sale);
  SetDateAttribute(sale, n::Date, property.Sale.Date);
  sale.append_attribute(n::GrossSalePrice) = FloatToText0(property.Sale.Gross.ToDouble()).c_str();
  sale.append_attribute(n::WholeOrPart) = BoolToText(true).c_str();
  const VValueCost& cost = property.Sale.Costs.SellersCost;
  pugi::xml_node sellers = sale.append_child(n::SellersCost);
  WriteID(sellers);
  // Costs are written with the opposite sign to the one held: an Amount of -1.5 goes out as 1.5.
  sellers.append_attribute(n::Amount) = FloatToText3(-cost.Amount).c_str();
  sellers.append_attribute(n::ExplicitAmount) = FloatToText3(-cost.Calculated).c_str();
  sellers.append_attribute(n::Basis) = "P";
}

void VPISCES16Writer::WriteJob(pugi::xml_node job, VProperty& property) {
  Checksum.Add(n::Job);
  WriteID(job);
  job.append_attribute(n::Type) = kValuationJob;
  // The payment dates of the rents take their year from this, so it is set before the units and
  // tenure interests are written.
  valuationDate_ = property.Date;
  SetDateAttribute(job, n::Date, valuationDate_);
  job.append_attribute(n::Company) = n::Publisher;
  // Without this call the groups of the property before would be written below, under the wrong
  // property and through pointers to its profiles.
  NameGroups(property);
  WriteCapitalValuation(job.append_child(n::CapitalValuationMethod), property);
  WriteAdjustments(job, property, nullptr);
  WriteDCF(job.append_child(n::DCFValuationMethod), property);
  double totalERV = 0;
  for (const VUnit* unit : property.Units.Items()) totalERV += unit->ERV.Value;
  // Adding the total after child elements is fine: pugixml keeps attributes apart from children,
  // so it still ends up on the Job's own tag. A property without units gives 0.
  job.append_attribute(n::TotalERV) = FloatToStr(totalERV).c_str();
  for (int p = 0; p < property.Units.GetCount(); ++p) {
    pugi::xml_node unit = job.append_child(n::Unit);
    // Index counts from 1 while WriteUnit takes the position from 0: the first unit has Index 1
    // and position 0.
    unit.append_attribute(n::Index) = std::to_string(p + 1).c_str();
    WriteUnit(unit, *property.Units.GetItem(p), p, property);
  }
  for (int t = 0; t < property.Tenures.GetCount(); ++t) {
    WriteTenureInterest(job.append_child(n::TenureInterest), *property.Tenures.GetItem(t), t);
  }
}

void VPISCES16Writer::WriteCapitalValuation(pugi::xml_node method, VProperty& property) {
  Checksum.Add(n::CapitalValuationMethod);
  WriteID(method);
  method.append_attribute(n::EquivalentYieldCalculatedFrom) = n::CalculatedFromGross;
  method.append_attribute(n::EquivalentYieldCalculatedFromDescription) = n::GrossValueDescription;
  const TYPMethod yp = property.GetValuationSettings().YPMethod;
  method.append_attribute(n::YpFrequency) = YPFrequencyCode(yp);
  method.append_attribute(n::YpOccurence) = YPOccurrenceCode(yp);
  WriteSinkingFund(method, property.GetValuationSettings());
  const VValuation& valuation = GetValuation(property);
  method.append_attribute(n::OutputEquivalentYield) =
      FloatToText5(valuation.EquivalentYield).c_str();
  // Also under the name the readers take it by.
  method.append_attribute(n::EquivalentYield) = FloatToText5(valuation.EquivalentYield).c_str();
  method.append_attribute(n::OutputInitialYield) = FloatToText5(valuation.InitialYield).c_str();
  method.append_attribute(n::OutputReversionaryYield) =
      FloatToText5(valuation.ReversionaryYield).c_str();
  method.append_attribute(n::RunningYieldsCalculatedFrom) = n::CalculatedFromGross;
  method.append_attribute(n::RunningYieldsCalculatedFromDescription) = n::GrossValueDescription;
  // The signs turn as in WriteSale. The basis tells how Amount is to be taken: a percentage cost
  // of -5.8 goes out as 5.8 with "P", any other type with "F".
  for (const VValueCost& cost : property.Purchase.Costs.PurchasersCosts.Costs()) {
    pugi::xml_node element = method.append_child(n::PurchasersCost);
    WriteID(element);
    SetNodeText(element, cost.Description);
    element.append_attribute(n::Amount) = FloatToText3(-cost.Amount).c_str();
    element.append_attribute(n::ExplicitAmount) = FloatToText3(-cost.Calculated).c_str();
    element.append_attribute(n::Basis) = cost.Type == TAmountType::Percentage ? "P" : "F";
  }
  pugi::xml_node value = method.append_child(n::CapitalValue);
  WriteID(value);
  value.append_attribute(n::GrossValue) = FloatToText0(valuation.Gross).c_str();
  value.append_attribute(n::NetValue) = FloatToText0(valuation.Net).c_str();
  value.append_attribute(n::NetNetValue) = FloatToText0(valuation.NetNet).c_str();
  value.append_attribute(n::SayValue) = FloatToText0(valuation.NetSay).c_str();
  for (const auto& [name, profile] : groups_) {
    WriteValuationGroup(method.append_child(n::ValuationGroup), name, *profile);
  }
}

// A unit's own group needs a name no other group has, because the reader finds the profile for a
// category by name: two groups under one name would end up in one profile, the later overwriting
// the earlier. Shared profiles are entered first and keep their names; the units' own give way to
// them.
void VPISCES16Writer::NameGroups(const VProperty& property) {
  groups_.clear();
  ownGroups_.clear();
  for (const VCapProfile* profile : SharedCapProfiles(property)) {
    groups_.emplace_back(profile->Name, profile);
  }
  const auto taken = [this](const std::string& name) {
    // Looks through the groups made so far, which include those of earlier units, and trims their
    // names as the reader trims a category.
    return std::ranges::any_of(
        groups_, [&name](const auto& group) { return SameText(TrimText(group.first), name); });
  };
  for (int p = 0; p < property.Units.GetCount(); ++p) {
    const VUnit* unit = property.Units.GetItem(p);
    // A unit on a shared profile needs no group of its own; the shared one already stands for it.
    if (!unit->CapProfileRef.UsesLocal()) continue;
    // Readers trim a category; a unit without a name is known by its place.
    std::string base(TrimText(unit->Name));
    if (base.empty()) base = "Unit " + std::to_string(p + 1);
    std::string name = base;
    // With a shared profile "Shop" and two units of that name on profiles of their own, the first
    // becomes "Shop (2)" and the second "Shop (3)". The suffix is put on base and not on the last
    // try, so suffixes do not pile up. Inside the loop n is the counter and hides the namespace
    // alias.
    for (int n = 2; taken(name); ++n) name = base + " (" + std::to_string(n) + ")";
    // The group points at the unit's profile without copying it, so the unit must stay in place
    // until the property is written.
    groups_.emplace_back(name, &unit->LocalCapProfile);
    ownGroups_[unit] = name;
  }
}

void VPISCES16Writer::WriteIndexedRates(pugi::xml_node element, double rate1, double rate2) {
  int index = 0;
  // The order in the braces decides the index: rates of 6.5 and 7 go out with Index 1 and 2, the
  // numbers by which ReadCapRates and ReadExitRates tell them apart.
  for (const double rate : {rate1, rate2}) {
    pugi::xml_node rates = element.append_child(n::CapRates);
    WriteID(rates);
    rates.append_attribute(n::Index) = std::to_string(++index).c_str();
    rates.append_attribute(n::Rate) = FloatToText3(rate).c_str();
  }
}

void VPISCES16Writer::WriteValuationGroup(pugi::xml_node group, const std::string& name,
                                          const VCapProfile& profile) {
  WriteID(group);
  WriteIndexedRates(group, profile.Rate1.Value, profile.Rate2.Value);
  group.append_attribute(n::CapitalizationCategory) = name.c_str();
  group.append_attribute(n::OverRentedRate) = FloatToText5(profile.ExcessRate.Value).c_str();
  group.append_attribute(n::Method) = CapMethodCode(profile.Method);
  group.append_attribute(n::OtherMethodDescription) = n::NoOtherMethod;
  // Only the shortcut method goes on: its two rates are written again under names of their own.
  // ReadGroupCapRates takes them from the indexed children and not from these attributes.
  if (profile.Method != TCapMethod::ShortcutDCF) return;
  group.append_attribute(n::ShortCutDCFTermCapRate) = FloatToText5(profile.Rate1.Value).c_str();
  group.append_attribute(n::ShortCutDCFAnalysisRate) = FloatToText5(profile.Rate2.Value).c_str();
}

void VPISCES16Writer::WriteDCF(pugi::xml_node method, VProperty& property) {
  Checksum.Add(n::DCFValuationMethod);
  WriteID(method);
  const VCustomDCF& dcf = *property.DCF;
  method.append_attribute(n::AnalysisPeriod) =
      AnalysisPeriod(property, dcf.StartDate, dcf.ExitDate).c_str();
  method.append_attribute(n::AssumedPurchasePrice) =
      FloatToText3(property.Purchase.Gross.ToDouble()).c_str();
  method.append_attribute(n::DiscountRate) = FloatToText3(dcf.DiscountRate).c_str();
  method.append_attribute(n::IRR) = FloatToText5(StoredRate(dcf.IRR)).c_str();
  // Exit rates need this nested element, as ReadGroupCapRates looks for their groups at exactly
  // this path.
  pugi::xml_node exit = method.append_child(n::CapitalValuationMethod);
  Checksum.Add(n::CapitalValuationMethod);
  WriteID(exit);
  for (const auto& [name, profile] : groups_) {
    pugi::xml_node group = exit.append_child(n::ValuationGroup);
    WriteID(group);
    // The name is the one WriteCapitalValuation used for the profile, which lets the reader put
    // both pairs of rates into the same profile.
    group.append_attribute(n::CapitalizationCategory) = name.c_str();
    WriteIndexedRates(group, profile->ExitRate1.Value, profile->ExitRate2.Value);
  }
}

// A capital cost's explicit amount goes out twice: as its present value, and as the
// "ExplicitAmount" the readers take it back from.
void VPISCES16Writer::WriteAdjustments(pugi::xml_node parent, VProperty& property,
                                       const VUnit* unit) {
  const auto applies = [unit](VCost& cost) {
    return unit != nullptr ? cost.IsForUnit(*unit) : cost.IsForProperty();
  };
  for (VCost* cost : property.Costs.Items()) {
    // WritesCost is true for every capital cost whatever its schedule, so just the income loop
    // below has to ask it.
    if (cost->Type != TCostType::Capital || !applies(*cost)) continue;
    pugi::xml_node element = parent.append_child(n::CapitalAdjustment);
    WriteID(element);
    SetNodeText(element, cost->Name);
    SetDateAttribute(element, n::StartDate, AdjustmentStartDate(*cost));
    SetDateAttribute(element, n::EndDate, cost->Recurrence.EndDate);
    element.append_attribute(n::DiscountRate) = FloatToText3(cost->DiscountRate).c_str();
    element.append_attribute(n::NetPresentValue) = FloatToText3(cost->ExplicitAmount).c_str();
    element.append_attribute(n::InflationApplies) = BoolToText(cost->ApplyInflation).c_str();
    // Also under the name the readers take it by.
    element.append_attribute(n::ApplyInflation) = BoolToText(cost->ApplyInflation).c_str();
    element.append_attribute(n::InflationProfileIndex) = n::FirstInflationProfile;
    element.append_attribute(n::Basis) = GetBasisCode(cost->Basis).c_str();
    WriteCostAmounts(element, *cost);
  }
  for (VCost* cost : property.Costs.Items()) {
    if (cost->Type != TCostType::Income || !WritesCost(*cost) || !applies(*cost)) continue;
    pugi::xml_node element = parent.append_child(n::RevenueAdjustment);
    WriteID(element);
    SetNodeText(element, cost->Name);
    // Other systems' word for a cost the tenants bear, which a valuation leaves out.
    element.append_attribute(n::Recoverable) = BoolToText(!cost->IncludeValuation).c_str();
    SetDateAttribute(element, n::StartDate, AdjustmentStartDate(*cost));
    SetDateAttribute(element, n::EndDate, cost->Recurrence.EndDate);
    // One-off costs have already been passed over by WritesCost, so the recurrence here is one
    // that repeats.
    element.append_attribute(n::Frequency) = GetFrequencyCode(cost->Recurrence).c_str();
    element.append_attribute(n::Basis) = GetBasisCode(cost->Basis).c_str();
    WriteCostAmounts(element, *cost);
  }
}

}  // namespace brantor
