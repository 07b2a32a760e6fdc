/*
 * Builds the PISCES 1.5 tree from the model, one property at a time, and reports what the format
 * cannot carry. Write opens the container and has WriteProperty called for the properties; that
 * brings the figures up to date, writes the property's details and floors, and ends with the job,
 * which holds tenures, units, valuations, cash flow and costs in that order. Two members pass
 * state down within a property: floors_ must be filled before areas are written, and
 * valuationDate_ before any rent payment or outstanding review. Checksum gathers element names
 * along the way. The Note methods mirror the writing methods, so a change in what is written
 * usually needs a change in what is reported.
 */
#include "files/pisces/pisces15_writer.h"

#include <algorithm>

#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/number_format.h"
#include "core/runtime/period.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_element_names.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

namespace n = pisces_names;

namespace {

// "-" stands for no review to come.
void SetNextReviewAttribute(pugi::xml_node node, TDateTime date) {
  if (IsEmptyDate(date)) {
    node.append_attribute(n::NextReview) = "-";
  } else {
    SetDateAttribute(node, n::NextReview, date);
  }
}

}  // namespace

// Model is set first because the options below are read through it. It points into the caller's
// data rather than holding a copy, so it is good only as long as that data lives.
bool VPISCES15Writer::Write(VData& data) {
  Model = &data.Model;
  pugi::xml_node container = WriteContainer();
  pugi::xml_node custom = container.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Orvane;
  custom.append_child(n::OrvaneCompatibility).append_attribute(n::RentFreeERV) =
      BoolToText(Model->Options.RentFreeERV).c_str();
  // WriteProperty returns nothing, so the result is that of WriteProperties alone.
  return WriteProperties(container, [this](pugi::xml_node element, VProperty& property) {
    WriteProperty(element, property);
  });
}

void VPISCES15Writer::WriteProperty(pugi::xml_node element, VProperty& property) {
  // Has to come before anything is read, since the say value here and the yields and values in the
  // job are taken from the valuation without further calculation.
  UpdateFigures(property);
  Checksum.Add(n::Property);
  WriteID(element);
  element.append_attribute(n::Currency) = property.CurrencyCode.c_str();
  element.append_attribute(n::Reference) = property.Ref.c_str();
  const VValuation& valuation = GetValuation(property);
  pugi::xml_node custom = element.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Vardel;
  pugi::xml_node say = custom.append_child(n::VardelProperty);
  say.append_attribute(n::SayValue) = FloatToText0(valuation.NetSay).c_str();
  say.append_attribute(n::SayValueLocked) = BoolToText(valuation.Locked).c_str();
  WriteExclusion(element, property.Include);
  WriteAddress(element.append_child(n::Address), property);
  // Must run before WriteJob, whose areas refer to their floors by position in the list built
  // here.
  WriteFloors(element, property);
  WriteCategories(element, property.Categories);
  pugi::xml_node equity = element.append_child(n::EquityShare);
  WriteID(equity);
  equity.append_attribute(n::Percentage) = FloatToText3(property.EquityShare).c_str();
  pugi::xml_node note = element.append_child(n::Note);
  WriteID(note);
  note.append_child(pugi::node_pcdata).set_value(property.Notes.c_str());
  WritePurchase(element, property);
  pugi::xml_node sale = element.append_child(n::Sale);
  WriteID(sale);
  SetDateAttribute(sale, n::Date, property.Sale.Date);
  sale.append_attribute(n::GrossSalePrice) = FloatToText3(property.Sale.Gross.ToDouble()).c_str();
  // The job comes last because it relies on the floors and the updated figures.
  WriteJob(element.append_child(n::Job), property);
}

// Gathers the distinct floor names of all the units' areas, sorted by CompareText, and writes one
// element for each. Level is the place in that order and not a storey: areas on "Ground", "First"
// and "Ground " give two floors, First at level 0 and Ground at level 1.
void VPISCES15Writer::WriteFloors(pugi::xml_node element, const VProperty& property) {
  floors_.clear();
  for (const VUnit* unit : property.Units.Items()) {
    for (int i = 0; i < unit->Areas.GetCount(); ++i) {
      std::string floor(TrimText(unit->Areas.GetArea(i).Floor));
      // An area without a floor adds none, and WriteAreas leaves out its FloorIndex to match.
      if (floor.empty()) continue;
      const auto at = std::ranges::lower_bound(
          floors_, floor, [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
      // The position found is either the same name or the place where the new one belongs.
      // Inserting there keeps the list sorted, which the next binary search depends on.
      if (at == floors_.end() || !SameText(*at, floor)) floors_.insert(at, std::move(floor));
    }
  }
  for (size_t level = 0; level < floors_.size(); ++level) {
    pugi::xml_node floor = element.append_child(n::Floor);
    floor.text() = floors_[level].c_str();
    floor.append_attribute(n::Level) = std::to_string(level).c_str();
  }
}

void VPISCES15Writer::WriteJob(pugi::xml_node job, VProperty& property) {
  WriteID(job);
  SetDateAttribute(job, n::Date, property.Date);
  // Set before the tenures and units are written, because WriteRentPayment and WriteRents measure
  // against it. Left until later, it would still hold the date of the property before.
  valuationDate_ = property.Date;
  WriteTenureInterests(job, property);
  for (int p = 0; p < property.Units.GetCount(); ++p) {
    WriteUnit(job.append_child(n::Unit), *property.Units.GetItem(p), p, property);
  }
  WriteCapitalValuation(job, property);
  WriteDCF(job, property);
  // Without a unit, only the costs that belong to the property itself are written; each unit has
  // already written its own.
  WriteAdjustments(job, property, nullptr);
  Checksum.Add(n::Job);
}

void VPISCES15Writer::WriteTenureInterests(pugi::xml_node job, VProperty& property) {
  for (int i = 0; i < property.Tenures.GetCount(); ++i) {
    const VTenure& tenure = *property.Tenures.GetItem(i);
    pugi::xml_node element = job.append_child(n::TenureInterest);
    Checksum.Add(n::TenureInterest);
    WriteID(element);
    element.append_child(pugi::node_pcdata).set_value(tenure.Name.c_str());
    element.append_attribute(n::Index) = std::to_string(i + 1).c_str();
    // "2" marks a tenure with a head lease and "1" one without. The same test guards
    // RequireHeadLease on the next line.
    element.append_attribute(n::Type) = tenure.HasHeadLease() ? "2" : "1";
    if (tenure.HasHeadLease()) WriteHeadLease(element, tenure.RequireHeadLease());
  }
}

void VPISCES15Writer::WriteHeadLease(pugi::xml_node element, const VHeadLease& headLease) {
  WriteRentPayment(element.append_child(n::RentPayment), headLease.RentReceived);
  WriteLeaseholdBasis(element, headLease);
  // The format has one percentage where the model has two, so HeadRentPercentage picks the one in
  // use and NoteHeadLeaseLosses reports the other if it differs.
  element.append_attribute(n::HeadRentPercentage) =
      FloatToText3(HeadRentPercentage(headLease)).c_str();
  SetDateAttribute(element, n::LeaseStartDate, headLease.Lease.StartDate);
  SetNextReviewAttribute(element, headLease.NextReviewDate);
  SetDateAttribute(element, n::ExpiryDate, headLease.Lease.ExpiryDate);
  element.append_attribute(n::ReviewFrequency) =
      std::to_string(headLease.Lease.ReviewFrequency).c_str();
  element.append_attribute(n::Landlord) = headLease.Landlord.c_str();
  element.append_attribute(n::CurrentRent) = FloatToText3(headLease.CurrentRent.ToDouble()).c_str();
}

// Writes the unit with a job of its own for the lease and the rates. The zero-based position
// becomes the unit's Index here and UnitIndex in the rate elements, so one value has to serve them
// all.
void VPISCES15Writer::WriteUnit(pugi::xml_node element, VUnit& unit, int position,
                                VProperty& property) {
  WriteID(element);
  element.append_child(pugi::node_pcdata).set_value(unit.Name.c_str());
  WriteCategories(element, unit.Categories);
  WriteExclusion(element, unit.Include);
  pugi::xml_node job = element.append_child(n::Job);
  WriteID(job);
  WriteInterest(job.append_child(n::Interest), unit);
  WriteUnitCapitalValuation(job, unit, position);
  WriteUnitDCF(job, unit, position);
  Checksum.Add(n::Job);
  // Only a shared profile is named. A local one is found through the unit's index on its rates
  // instead.
  if (!unit.CapProfileRef.UsesLocal()) {
    element.append_attribute(n::CapitalizationCategory) = unit.GetCapProfile().Name.c_str();
  }
  element.append_attribute(n::ERV) = FloatToText3(unit.ERV.Value).c_str();
  element.append_attribute(n::Index) = std::to_string(position + 1).c_str();
  WriteIncomeApportionment(element, unit, property);
  WriteOverRented(element, unit);
  WriteAdjustments(element, property, &unit);
  WriteAreas(element, unit.Areas);
  Checksum.Add(n::Unit);
}

void VPISCES15Writer::WriteInterest(pugi::xml_node interest, const VUnit& unit) {
  WriteID(interest);
  WriteRentPayment(interest.append_child(n::RentPayment), unit.RentReceived);
  interest.append_attribute(n::TenantName) = unit.Tenant.c_str();
  interest.append_attribute(n::Reference) = unit.Ref.c_str();
  interest.append_attribute(n::CurrentRent) = FloatToText3(unit.CurrentRent.ToDouble()).c_str();
  // An empty activity code is left out altogether, whereas the SIC code below is written even when
  // empty.
  if (!unit.ActivityCode.empty())
    interest.append_attribute(n::ActivityCode) = unit.ActivityCode.c_str();
  interest.append_attribute(n::SICCode) = unit.SICCode.c_str();
  interest.append_attribute(n::ReviewPercentage) = FloatToText3(unit.Gearing).c_str();
  SetDateAttribute(interest, n::LeaseStartDate, unit.Lease.StartDate);
  SetDateAttribute(interest, n::ExpiryDate, unit.Lease.ExpiryDate);
  SetNextReviewAttribute(interest, unit.NextReviewDate);
  interest.append_attribute(n::ReviewFrequency) =
      std::to_string(unit.Lease.ReviewFrequency).c_str();
  WriteVoids(interest, unit);
  interest.append_attribute(n::UpwardsOnly) = BoolToText(unit.Lease.UpwardOnly).c_str();
  interest.append_attribute(n::HoldingOver) = BoolToText(unit.HoldingOver).c_str();
  pugi::xml_node note = interest.append_child(n::Note);
  WriteID(note);
  note.append_child(pugi::node_pcdata).set_value(unit.Notes.c_str());
  WriteBreaks(interest, unit);
  WriteRents(interest, unit);
  Checksum.Add(n::Interest);
}

// Writes the rents kept by hand and, where one is due, the outstanding review. An automatic
// profile gives no Rent elements.
void VPISCES15Writer::WriteRents(pugi::xml_node interest, const VUnit& unit) {
  if (!unit.RentalProfile.Auto) {
    for (int i = 0; i < unit.RentalProfile.GetCount(); ++i) {
      const VRentalRow& row = unit.RentalProfile.GetRow(i);
      // A Rent element holds only a date and an amount, so rows on another basis are passed over
      // and reported by NoteUnitLosses. The row's event has no place either, which is why a step
      // comes back as a review.
      if (row.Basis != TRentBasis::Amount) continue;
      pugi::xml_node rent = interest.append_child(n::Rent);
      WriteID(rent);
      SetDateAttribute(rent, n::Date, row.Date);
      rent.append_attribute(n::Amount) = FloatToText3(row.Amount).c_str();
    }
  }
  // A review due on the valuation date itself counts: with a valuation on 1 July, a review on 1
  // July is written and one on 2 July is not. NoteUnitLosses tests the opposite, so a review
  // marked outstanding is either written or reported.
  if (unit.OutstandingRR && !(unit.NextReviewDate > valuationDate_)) {
    pugi::xml_node custom = interest.append_child(n::Custom);
    custom.append_attribute(n::System) = n::Vardel;
    pugi::xml_node category = custom.append_child(n::VardelTenantCategory);
    category.append_attribute(n::Type) = n::OutstandingRR;
    // The Class attribute carries the anticipated rent, so it holds a number despite its name.
    category.append_attribute(n::Class) = FloatToStr(unit.AnticipatedRent).c_str();
  }
}

void VPISCES15Writer::WriteBreaks(pugi::xml_node interest, const VUnit& unit) {
  const VBreakSchedule& breaks = unit.Breaks;
  for (int i = 0; i < breaks.GetCount(); ++i) {
    const VBreak& brk = breaks.GetBreak(i);
    if (!IsRealBreak(brk)) continue;
    pugi::xml_node element = interest.append_child(n::Break);
    WriteID(element);
    // A break whose date cannot be told is still written, but without the attribute.
    if (HasKnownDate(brk, unit.Lease.StartDate)) {
      SetDateAttribute(element, n::Date, brk.GetBreakDate(unit.Lease.StartDate));
    }
    element.append_attribute(n::WhoseOption) = WhoseOptionCode(brk).c_str();
    // The active index counts the whole schedule, so it is compared with i and not with the number
    // of breaks written. If the first entry is no real break and the active index is 1, the first
    // element written is the active one.
    element.append_attribute(n::Active) = BoolToText(i == breaks.GetActiveBreakIndex()).c_str();
  }
}

// Serves both head leases and tenants' leases. The first quarter date is worked out from
// valuationDate_, so WriteJob must have set it.
void VPISCES15Writer::WriteRentPayment(pugi::xml_node payment, const VRentReceived& rentReceived) {
  WriteID(payment);
  payment.append_attribute(n::InAdvance) = BoolToText(rentReceived.Advance).c_str();
  payment.append_attribute(n::Periodicity) = PeriodicityCode(rentReceived);
  SetDateAttribute(payment, n::Qtr1Date, QuarterOneDate(rentReceived, valuationDate_));
}

void VPISCES15Writer::WriteAreas(pugi::xml_node element, const VAreaSchedule& areas) {
  for (int i = 0; i < areas.GetCount(); ++i) {
    const VArea& area = areas.GetArea(i);
    pugi::xml_node line = element.append_child(n::Area);
    WriteID(line);
    const std::string floor(TrimText(area.Floor));
    if (!floor.empty()) {
      // The search succeeds because WriteFloors went through the same areas with the same
      // trimming. A change to the trimming or comparison in one place needs the same in the other,
      // or the index would point past the last floor.
      const auto at =
          std::ranges::find_if(floors_, [&floor](const auto& f) { return SameText(f, floor); });
      line.append_attribute(n::FloorIndex) = std::to_string(at - floors_.begin()).c_str();
    }
    line.append_child(pugi::node_pcdata).set_value(area.Description.c_str());
    line.append_attribute(n::Nominal) = FloatToText3(area.Area).c_str();
    line.append_attribute(n::RateOrPercentage) = FloatToText3(area.Rate).c_str();
    // Any type other than retail or parking goes as "1", including one added later.
    line.append_attribute(n::Type) = area.Type == TAreaType::Retail    ? "2"
                                     : area.Type == TAreaType::Parking ? "4"
                                                                       : "1";
  }
  // A second pass puts the adjustments after all the areas they refer to. AreaIndices counts every
  // area from one, adjusted or not, so if only the third area has an adjustment it says "3";
  // FloorIndex above counts from zero.
  for (int i = 0; i < areas.GetCount(); ++i) {
    if (areas.GetArea(i).Adjustment == 0) continue;
    pugi::xml_node adjustment = element.append_child(n::AreaAdjustment);
    WriteID(adjustment);
    adjustment.append_attribute(n::AreaIndices) = std::to_string(i + 1).c_str();
    adjustment.append_attribute(n::Adjustment) = FloatToStr(areas.GetArea(i).Adjustment).c_str();
  }
}

// Writes the costs of one unit, or the property's own when unit is null. Going through the list
// once for each type puts all capital adjustments ahead of the income ones, whatever order the
// costs are held in.
void VPISCES15Writer::WriteAdjustments(pugi::xml_node parent, VProperty& property,
                                       const VUnit* unit) {
  for (const TCostType type : {TCostType::Capital, TCostType::Income}) {
    for (VCost* cost : property.Costs.Items()) {
      if (cost->Type != type) continue;
      if (unit != nullptr ? !cost->IsForUnit(*unit) : !cost->IsForProperty()) continue;
      if (type == TCostType::Capital) {
        pugi::xml_node element = parent.append_child(n::CapitalAdjustment);
        WriteAdjustment(element, *cost);
        element.append_attribute(n::DiscountRate) = FloatToText3(cost->DiscountRate).c_str();
        element.append_attribute(n::ApplyInflation) = BoolToText(cost->ApplyInflation).c_str();
        WriteCostAmounts(element, *cost);
      } else {
        pugi::xml_node element = parent.append_child(n::RevenueAdjustment);
        // The two calls run in the opposite order from the capital branch. pugixml keeps nodes and
        // attributes in the order they are appended, so swapping them changes the document.
        WriteCostAmounts(element, *cost);
        WriteAdjustment(element, *cost);
      }
    }
  }
}

// Adds what capital and income adjustments share. The start is worked out by AdjustmentStartDate,
// while the end is taken straight from the recurrence.
void VPISCES15Writer::WriteAdjustment(pugi::xml_node element, const VCost& cost) {
  WriteID(element);
  SetNodeText(element, cost.Name);
  SetDateAttribute(element, n::StartDate, AdjustmentStartDate(cost));
  SetDateAttribute(element, n::EndDate, cost.Recurrence.EndDate);
  element.append_attribute(n::Frequency) = GetFrequencyCode(cost.Recurrence).c_str();
  element.append_attribute(n::Basis) = GetBasisCode(cost.Basis).c_str();
}

// Declares the extension elements in the document type's internal subset. The second line opens
// the bracket and the last closes it with "]>", so a new declaration has to go between them. A new
// extension element or attribute written under Custom needs its entry here, spelled in the same
// case.
std::vector<std::string> VPISCES15Writer::GetHeaderLines() const {
  return {
      R"(<!DOCTYPE Pisces SYSTEM "Pisces.dtd")",
      R"([<!ELEMENT VardelCapRate (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelCapRate Method CDATA "0">)",
      R"(<!ELEMENT VardelRunYieldRent (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelRunYieldRent GrossRent CDATA "0">)",
      R"(<!ATTLIST VardelRunYieldRent NetRent CDATA "0">)",
      R"(<!ELEMENT VardelTenantCategory (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelTenantCategory Type CDATA #IMPLIED>)",
      R"(<!ATTLIST VardelTenantCategory Class CDATA #IMPLIED>)",
      R"(<!ELEMENT VardelProperty (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelProperty SayValue CDATA "0">)",
      R"(<!ATTLIST VardelProperty SayValueLocked (TRUE | FALSE) "FALSE">)",
      R"(<!ELEMENT OrvaneCompatibility (#PCDATA | Custom)*>)",
      R"(<!ATTLIST OrvaneCompatibility RentFreeERV (TRUE | FALSE) "FALSE">)",
      R"(<!ELEMENT OrvaneInclusion (#PCDATA | Custom)*>)",
      R"(<!ATTLIST OrvaneInclusion Include (TRUE | FALSE) "TRUE">)",
      R"(<!ELEMENT VardelPortfolio (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelPortfolio ValuationDate CDATA #IMPLIED>]>)",
  };
}

std::string VPISCES15Writer::GetVersion() const {
  return n::Version15;
}

// Monthly in advance is the method reported, since WriteYearsPurchase gives it the same codes as a
// yearly one and a reader could not tell them apart.
void VPISCES15Writer::NotePropertyLosses(VProperty& property,
                                         std::vector<std::string>& lost) const {
  if (property.GetValuationSettings().YPMethod == TYPMethod::MonthlyInAdvance) {
    lost.emplace_back("the monthly years' purchase");
  }
}

// Adds at most one message of each kind, however many rows are affected. A fixed step together
// with a percentage row gives both of the first two.
void VPISCES15Writer::NoteUnitLosses(const VUnit& unit, std::vector<std::string>& lost) const {
  // Fixed amounts are written, and come back as reviews.
  const std::vector<const VRentalRow*> kept = RowsKeptByHand(unit);
  if (std::ranges::any_of(kept, [](const VRentalRow* row) {
        return row->Basis == TRentBasis::Amount && row->Event != TRentEvent::Review;
      })) {
    lost.emplace_back("the rent steps, which come back as rent reviews");
  }
  if (std::ranges::any_of(kept,
                          [](const VRentalRow* row) { return row->Basis != TRentBasis::Amount; })) {
    lost.emplace_back("the rents kept by hand other than fixed amounts");
  }
  // Only a review already due is written as outstanding.
  if (unit.OutstandingRR && unit.NextReviewDate > unit.RequireProperty().Date) {
    // The test uses the property's own date, as valuationDate_ is set only while a job is being
    // written.
    lost.emplace_back("the outstanding review");
  }
}

void VPISCES15Writer::NoteHeadLeaseLosses(const VHeadLease& headLease,
                                          std::vector<std::string>& lost) const {
  if (headLease.Lease.UpwardOnly) lost.emplace_back("the upward-only reviews");
  // The percentage the method uses is written, which a reader takes as both; the other, where
  // the valuer set one, is lost.
  const double written = HeadRentPercentage(headLease);
  // With the AsWhen method, a head rent percentage of 10 and a gearing of 25, 10 is written and
  // the gearing is reported. A gearing of 0 counts as not set, and one of 10 comes back right, so
  // neither is reported.
  if (headLease.Gearing != 0 && headLease.Gearing != written) {
    lost.emplace_back("the head rent's gearing");
  }
  // Can apply only when the method is not AsWhen, since otherwise this is the very figure written.
  if (headLease.HeadRentPercentage != 0 && headLease.HeadRentPercentage != written) {
    lost.emplace_back("the head rent's share of the rents");
  }
}

// Used both for writing and for reporting losses, so that the two agree on which figure the
// document holds. Any method other than AsWhen takes the gearing.
double VPISCES15Writer::HeadRentPercentage(const VHeadLease& headLease) {
  return headLease.HeadRent == THeadRentMethod::AsWhen ? headLease.HeadRentPercentage
                                                       : headLease.Gearing;
}

}  // namespace brantor
