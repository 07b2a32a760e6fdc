/*
 * Holds the building steps that the writers of each version use to fill a PISCES document, from
 * the element that holds the properties down to single attributes and their codes. WriteContainer
 * gives that element; WriteProperties then runs the version's callback on each property, notes its
 * losses and closes the root with the checksum. Model has to point at the model being written
 * before either is called. The document, progress, figures and identities are borrowed, while the
 * checksum and losses belong to the writer and gather over the calls.
 */
#include "files/pisces/pisces_writer.h"

#include <algorithm>

#include "core/model/assumptions/break.h"
#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/property.h"
#include "core/model/settings/valuation_settings.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/number_format.h"
#include "core/runtime/period.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_conversions.h"
#include "core/settings/category_list.h"
#include "core/xml/xml_helpers.h"
#include "files/pisces/pisces_element_names.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_writer_names.h"

namespace brantor {

namespace n = pisces_names;

pugi::xml_node VPISCESWriterBase::WriteContainer() {
  pugi::xml_node root = Document.document_element();
  // A lone property hangs straight from the root, so the portfolio's name, costs and valuation
  // date are not written here for it.
  if (Model->Portfolio.Properties.GetCount() < 2) return root;
  pugi::xml_node group = root.append_child(n::Group);
  WriteGroup(group, *Model);
  WritePortfolioDate(group);
  return group;
}

bool VPISCESWriterBase::WriteProperties(
    pugi::xml_node container, const std::function<void(pugi::xml_node, VProperty&)>& write) {
  // Noted before the loop, so what it adds to Losses comes ahead of the properties' lines.
  NotePortfolioLosses();
  for (VProperty* property : Model->Portfolio.Properties.Items()) {
    pugi::xml_node element = container.append_child(n::Property);
    Progress.SetMessage("Saving " + property->Name + "...");
    write(element, *property);
    NoteLosses(*property);
    Progress.Step();
    // Tested once a property is complete, so a cancel takes effect between properties and the
    // checksum is then left out.
    if (Progress.Cancelled()) return false;
  }
  // Written last, when each callback has had its chance to add to the checksum.
  Checksum.WriteTo(Document.document_element());
  return true;
}

// Each call takes a new text from Identities, so with a source that counts, the order of the
// WriteID calls decides which element gets which number. Moving a call changes the IDs of the
// elements after it.
void VPISCESWriterBase::WriteID(pugi::xml_node node) {
  pugi::xml_node id = node.append_child(n::ID);
  id.text() = Identities.NewID().c_str();
  id.append_attribute(n::System) = n::SystemName;
}

void VPISCESWriterBase::WriteGroup(pugi::xml_node group, VModel& model) {
  Checksum.Add(n::Group);
  WriteID(group);
  VPortfolio& master = model.Portfolio;
  SetNodeText(group, master.Name);
  // Without costs the group gets no "OtherAsset". With costs of which none recurs, the element is
  // written but holds no "RevenueAdjustment".
  if (master.Costs.GetCount() == 0) return;
  pugi::xml_node other = group.append_child(n::OtherAsset);
  WriteID(other);
  SetNodeText(other, n::PortfolioCostsForecasting);
  for (VPortfolioCost* cost : master.Costs.Items()) WritePortfolioCost(other, *cost);
}

void VPISCESWriterBase::WritePortfolioCost(pugi::xml_node parent, VPortfolioCost& cost) {
  if (cost.Schedule != TCostSchedule::Recurring) return;
  pugi::xml_node element = parent.append_child(n::RevenueAdjustment);
  WriteID(element);
  SetNodeText(element, cost.Name);
  SetDateAttribute(element, n::StartDate, cost.Recurrence.StartDate);
  SetDateAttribute(element, n::EndDate, cost.Recurrence.EndDate);
  element.append_attribute(n::Frequency) = GetFrequencyCode(cost.Recurrence).c_str();
  element.append_attribute(n::Basis) = GetBasisCode(cost.Basis).c_str();
  element.append_attribute(n::Amount) = FloatToText3(-cost.Amount).c_str();
}

std::string VPISCESWriterBase::AnalysisPeriod(const VProperty& property, TDateTime start,
                                              TDateTime exit) const {
  // Equal dates pass and give a period of no years, months or days.
  if (exit >= start) return AnalysisPeriodText(start, exit);
  Notifier().Error(property.Name + ": the cash flow exits on " + DateToDMYText(exit) +
                   ", before its start on " + DateToDMYText(start) +
                   "; it is written to exit on its start.");
  return AnalysisPeriodText(start, start);
}

std::string VPISCESWriterBase::AnalysisPeriodText(TDateTime valuationDate, TDateTime exitDate) {
  // The dates are put in order first, so a swapped pair gives the same period and not a negative
  // one.
  const TDateTime start = std::min(valuationDate, exitDate);
  const TDateTime end = std::max(valuationDate, exitDate);
  // Readers add the years, then the months, then the days; from 29 February the years alone
  // already land on the 28th, so the days are counted from where a reader gets to.
  const auto reached = [start](int months) {
    // Moves as a reader does: 14 months from 29 February 2020 go by the year to 28 February 2021
    // and then to 28 April, not 29 April.
    return IncMonth(IncYear(start, months / 12), months % 12);
  };
  // The most whole months that do not pass the end, then the days left.
  int months = MonthsBetween(start, end) + 1;
  while (months > 0 && reached(months) > end) --months;
  // From 15 January to 20 March, three months would reach 15 April, past the end, so two are kept
  // and 5 days are left. The loop ends at a date no later than end, at worst at start itself, so
  // the count is not negative.
  const int days = static_cast<int>(end - reached(months));
  // Splits the months just as reached does, 14 into 1 year and 2 months; a different split could
  // land on another date than the one the days were counted from.
  return PeriodToDMYText(months / 12, months % 12, days);
}

void VPISCESWriterBase::WriteCostAmounts(pugi::xml_node element, const VCost& cost) {
  element.append_attribute(n::Amount) = FloatToText3(-cost.Amount).c_str();
  element.append_attribute(n::ExplicitAmount) = FloatToText3(-cost.ExplicitAmount).c_str();
}

void VPISCESWriterBase::WriteAddress(pugi::xml_node address, const VProperty& property) {
  WriteID(address);
  // Address parts the property does not have are written as empty attributes, not left out.
  address.append_attribute(n::SecondaryAddressableObject) = property.Name.c_str();
  address.append_attribute(n::PrimaryAddressableObject) = property.Address.Street.c_str();
  address.append_attribute(n::Town) = property.Address.Town.c_str();
  address.append_attribute(n::PostalCounty) = property.Address.County.c_str();
  address.append_attribute(n::Postcode) = property.Address.PostCode.c_str();
  address.append_attribute(n::Country) = property.Address.Country.c_str();
}

void VPISCESWriterBase::WriteCategories(pugi::xml_node node, const VCategoryList& categories) {
  for (int i = 0; i < categories.Count(); ++i) {
    const VCategory& category = categories.GetCategory(i);
    // A category without a name would have an empty "Type", so it is skipped; one with a name but
    // no value is still written.
    if (category.Name.empty()) continue;
    pugi::xml_node element = node.append_child(n::Category);
    WriteID(element);
    element.append_attribute(n::Type) = category.Name.c_str();
    element.append_attribute(n::Class) = category.Value.c_str();
  }
}

void VPISCESWriterBase::WritePurchase(pugi::xml_node element, const VProperty& property) {
  pugi::xml_node purchase = element.append_child(n::Purchase);
  WriteID(purchase);
  SetDateAttribute(purchase, n::Date, property.Purchase.Date);
  purchase.append_attribute(n::GrossPurchasePrice) =
      FloatToText3(property.Purchase.Gross.ToDouble()).c_str();
  purchase.append_attribute(n::NetPurchasePrice) =
      FloatToText3(property.Purchase.Net.ToDouble()).c_str();
}

namespace {

// The gearing is looked at only for a geared profile, so a profile that is not geared gives "4"
// whatever target it still holds. A method or a target without a code of its own gives "0".
const char* LeaseholdBasisCode(const VHeadLease& headLease) {
  if (headLease.HeadRent == THeadRentMethod::AsWhen) return "2";
  if (headLease.HeadRent != THeadRentMethod::Profile) return "0";
  if (!headLease.Geared) return "4";
  switch (headLease.HeadRentGearedTo) {
    case THeadRentGearedTo::RentalValue:
      return "1";
    case THeadRentGearedTo::PassingRent:
      return "3";
    default:
      return "0";
  }
}

}  // namespace

void VPISCESWriterBase::WriteLeaseholdBasis(pugi::xml_node element, const VHeadLease& headLease) {
  element.append_attribute(n::LeaseholdBasis) = LeaseholdBasisCode(headLease);
  element.append_attribute(n::BaseRent) =
      FloatToText3(headLease.MinimumRent.BaseRent.ToDouble()).c_str();
  element.append_attribute(n::Margin) =
      FloatToText3(headLease.MinimumRent.Margin.ToDouble()).c_str();
}

void VPISCESWriterBase::WriteSinkingFund(pugi::xml_node method,
                                         const VValuationSettings& settings) {
  // A tax rate or correction held without a sinking fund is not written either, as both are
  // attributes of the element skipped here.
  if (settings.SinkingFund == 0) return;
  pugi::xml_node fund = method.append_child(n::SinkingFund);
  WriteID(fund);
  fund.append_attribute(n::Type) = "2";
  fund.append_attribute(n::DualRate) = FloatToStr(settings.SinkingFund).c_str();
  fund.append_attribute(n::TaxRate) = FloatToStr(settings.TaxRate).c_str();
  fund.append_attribute(n::ApplyCorrection) = BoolToText(settings.Correction).c_str();
}

void VPISCESWriterBase::WriteIncomeApportionment(pugi::xml_node element, VUnit& unit,
                                                 const VProperty& property) {
  const VTenure* tenure = unit.GetTenure();
  if (tenure == nullptr) return;
  pugi::xml_node apportion = element.append_child(n::IncomeApportionment);
  WriteID(apportion);
  // The index counts from 1, so the first tenure in the property's list is written as "1".
  apportion.append_attribute(n::TenureInterestIndex) =
      std::to_string(property.Tenures.IndexOf(tenure) + 1).c_str();
}

void VPISCESWriterBase::WriteOverRented(pugi::xml_node element, const VUnit& unit) {
  // Unlike the sinking fund, this element is written even when the feature is off, and "Enabled"
  // tells the two apart.
  pugi::xml_node overRented = element.append_child(n::ValueOverRented);
  WriteID(overRented);
  overRented.append_attribute(n::Enabled) = BoolToText(unit.Overage.Enabled).c_str();
  SetDateAttribute(overRented, n::EndDate, unit.Overage.EndDate);
}

void VPISCESWriterBase::WriteGrowthProfile(pugi::xml_node dcf, const VRateProfile& profile,
                                           const std::string& category) {
  pugi::xml_node growth = dcf.append_child(n::GrowthProfile);
  WriteID(growth);
  growth.append_attribute(n::Category) = category.c_str();
  // A profile with no rates has no first rate to tell.
  if (profile.GetCount() == 0) return;
  pugi::xml_node rate = growth.append_child(n::GrowthRate);
  WriteID(rate);
  // Only the first rate leaves, dated 1 January of the profile's start year.
  rate.append_attribute(n::Rate) = FloatToStr(profile.GetRate(0)).c_str();
  SetDateAttribute(rate, n::Date, EncodeDate(profile.StartYear, 1, 1));
}

std::vector<const VCapProfile*> VPISCESWriterBase::SharedCapProfiles(const VProperty& property) {
  std::vector<const VCapProfile*> profiles;
  // The property's own profiles go in first, used by a unit or not, so each keeps the position it
  // has in the property's list.
  for (const VCapProfile* profile : property.CapProfiles.Items()) profiles.push_back(profile);
  for (VUnit* unit : property.Units.Items()) {
    // A local profile belongs to its unit alone, so it is not among the shared ones.
    if (unit->CapProfileRef.UsesLocal()) continue;
    const VCapProfile* used = &unit->GetCapProfile();
    // Compared by address: a profile used by several units enters once, while two with equal
    // content stay separate. The pointers are borrowed from the model and hold only as long as
    // their profiles live.
    if (std::ranges::find(profiles, used) == profiles.end()) profiles.push_back(used);
  }
  return profiles;
}

void VPISCESWriterBase::WritePortfolioDate(pugi::xml_node group) {
  // Without a date the whole extension is left out, not written empty.
  if (IsEmptyDate(Model->Portfolio.Date)) return;
  pugi::xml_node custom = group.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Vardel;
  SetDateAttribute(custom.append_child(n::VardelPortfolio), n::ValuationDate,
                   Model->Portfolio.Date);
}

void VPISCESWriterBase::WriteExclusion(pugi::xml_node element, bool include) {
  if (include) return;
  pugi::xml_node custom = element.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Orvane;
  custom.append_child(n::OrvaneInclusion).append_attribute(n::Include) = BoolToText(false).c_str();
}

void VPISCESWriterBase::WriteVoids(pugi::xml_node interest, const VUnit& unit) {
  // The void is a number of months and is passed on whole: 18 goes in as 18 months and no years,
  // not split as AnalysisPeriodText does.
  interest.append_attribute(n::EndVoidPeriod) =
      PeriodToDMYText(0, unit.Assumptions.GetFinalVoid().GetFinalVoidPeriod(), 0).c_str();
  // An unknown lease start gives no rent start, rather than one near the calendar's origin.
  if (!IsEmptyDate(unit.Lease.StartDate)) {
    // A lease from 1 March with 3 rent-free months has its rent start on 1 June.
    SetDateAttribute(interest, n::RentStartDate,
                     IncMonth(unit.Lease.StartDate, unit.RentFreePeriod));
  }
}

void VPISCESWriterBase::UpdateFigures(VProperty& property) {
  try {
    Figures.Update(property, Model->Options);
  } catch (const EVError& e) {
    // The failure stops here, so one property that cannot be calculated does not end the export of
    // the others.
    Notifier().Error(property.Name + ": " + e.what());
  }
}

std::string VPISCESWriterBase::GetFrequencyCode(const VRecurrence& recurrence) {
  // A monthly pattern is told apart by its interval: 3 gives "Q", 6 gives "S" and other intervals
  // give "M". A weekly one has no code and gives empty text.
  switch (recurrence.Type) {
    case TRecurrenceType::Yearly:
      return "A";
    case TRecurrenceType::Monthly:
      if (recurrence.Frequency == 3) return "Q";
      if (recurrence.Frequency == 6) return "S";
      return "M";
    case TRecurrenceType::Weekly:
      break;
  }
  return "";
}

TDateTime VPISCESWriterBase::AdjustmentStartDate(const VCost& cost) {
  // Both conditions are needed: an income that does not recur starts on its own date, and so does
  // a recurring cost of another type.
  if (cost.Type == TCostType::Income && cost.Schedule == TCostSchedule::Recurring) {
    return cost.Recurrence.StartDate;
  }
  return cost.Date;
}

const char* VPISCESWriterBase::PeriodicityCode(const VRentReceived& rentReceived) {
  // Frequency matters only to the weekly codes; the monthly to yearly ones follow from the
  // recurrence alone.
  switch (rentReceived.Recurrence) {
    case TRentRecurrence::Weekly:
      return rentReceived.Frequency == 1   ? "1"
             : rentReceived.Frequency == 2 ? "2"
             : rentReceived.Frequency == 4 ? "3"
                                           : "0";
    case TRentRecurrence::Monthly:
      return "4";
    case TRentRecurrence::Quarterly:
      return "5";
    case TRentRecurrence::HalfYearly:
      return "6";
    case TRentRecurrence::Yearly:
      return "7";
    default:
      return "8";
  }
}

TDateTime VPISCESWriterBase::QuarterOneDate(const VRentReceived& rentReceived,
                                            TDateTime valuationDate) {
  // An unset date goes back as it came, before a year and month are taken from it.
  if (IsEmptyDate(valuationDate)) return valuationDate;
  const int year = YearOf(valuationDate);
  int month = MonthOf(valuationDate);
  if (rentReceived.Recurrence == TRentRecurrence::Quarterly) {
    // Kept within 1 to 12 because the length of the month is looked up with it below.
    month = std::clamp(rentReceived.MonthOfYear, 1, 12);
  } else if (rentReceived.Recurrence != TRentRecurrence::Monthly) {
    return valuationDate;
  }
  // Day 31 with a valuation date in April gives 30 April, and day 0 gives the 1st. The year stays
  // that of the valuation date, so the result can fall before or after that date.
  return EncodeDate(year, month, std::clamp(rentReceived.DayOfMonth, 1, DaysInMonth(year, month)));
}

bool VPISCESWriterBase::IsRealBreak(const VBreak& brk) {
  // A relative break is judged by its years alone and other types by their date alone, so a value
  // left in the field not in use does not count.
  return brk.BreakType == TBreakType::Relative ? brk.Years != 0 : !IsEmptyDate(brk.Date);
}

bool VPISCESWriterBase::HasKnownDate(const VBreak& brk, TDateTime leaseStart) {
  // Does not replace IsRealBreak: an empty slot of a type other than relative passes here.
  return brk.BreakType != TBreakType::Relative || !IsEmptyDate(leaseStart);
}

std::string VPISCESWriterBase::WhoseOptionCode(const VBreak& brk) {
  return std::to_string((brk.Tenant ? 1 : 0) + (brk.Landlord ? 2 : 0));
}

std::string VPISCESWriterBase::GetBasisCode(TCostBasis basis) {
  switch (basis) {
    case TCostBasis::PassingRent:
      return "2";
    case TCostBasis::ERV:
      return "3";
    case TCostBasis::Rate:
      return "4";
    // Amount leaves the switch and shares "1" with a value outside the enumeration, so a code is
    // returned in either case.
    case TCostBasis::Amount:
      break;
  }
  return "1";
}

}  // namespace brantor
