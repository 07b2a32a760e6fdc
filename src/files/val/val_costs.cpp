// The costs of a ".val" file: those its property record triggers, the void costs of its units'
// area tables and its cost records, loans among them.
#include <memory>
#include <string>

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"
#include "files/val/val_dates.h"
#include "files/val/val_reader.h"

namespace brantor {

namespace {

// A new cost of the property, already in its list.
VCost& AddCost(VProperty& property) {
  // The reference is taken before release(), which leaves the pointer empty. It refers to the cost
  // itself, so the caller can go on filling it in after it has joined the list.
  std::unique_ptr<VCost> created = property.Costs.NewCost();
  VCost& cost = *created;
  property.Costs.Add(created.release());
  return cost;
}

}  // namespace

// Each call adds a separate cost for one event, so two events need two calls.
void VValReader::AddTriggeredCost(VProperty& property, const char* name, double amount,
                                  TTriggerEvent event) const {
  VCost& cost = AddCost(property);
  cost.Name = name;
  cost.Amount = amount;
  cost.Type = TCostType::Income;
  cost.Basis = TCostBasis::PassingRent;
  cost.Schedule = TCostSchedule::Trigger;
  cost.Trigger.Include(event, true);
}

void VValReader::ReadVoidCosts(const VValRecord& record, VUnit& unit, VProperty& property) const {
  // Rows of the area table marked "#" carry what the unit costs while it stands empty.
  for (std::size_t row = 0; row < 30; ++row) {
    // Row 2 has its text at 2266 + 64 = 2330 and its amount at 3706 + 16 = 3722. ReadAreas takes
    // that same amount column as the ERV of the rows not marked "#", and skips the marked ones.
    const double amount = record.Double(3706 + 8 * row);
    if (!TrimText(record.Text(2266 + 32 * row, 32)).starts_with('#') || amount == 0) continue;
    VCost& cost = AddCost(property);
    cost.Name = unit.Tenant.empty() ? "Void Cost" : "Void Cost - " + unit.Tenant;
    cost.Type = TCostType::Income;
    cost.Basis = TCostBasis::Amount;
    cost.Schedule = TCostSchedule::VoidPeriod;
    cost.Amount = amount;
    // One cost covers both the initial and the final void.
    cost.VoidPeriod.Include(TVoidPeriodKind::InitialVoid, true);
    cost.VoidPeriod.Include(TVoidPeriodKind::FinalVoid, true);
    // The cost sits in the property's list, so this reference is what ties it to the unit.
    cost.ApplyUnitRef.SetObject(unit);
  }
}

void VValReader::ReadCosts(VProperty& property) {
  for (const VValRecord& record : records_.Costs) {
    const std::int16_t kind = record.Int16(82);
    // Kinds 4 and 5 become loans in the property's finance; every other kind, known or not,
    // becomes a cost.
    if (kind == 4 || kind == 5) {
      auto* loan = new VLoan(&property.Finance.Loans);
      property.Finance.Loans.Add(loan);
      ReadLoan(record, *loan);
    } else {
      ReadCost(record, AddCost(property));
    }
  }
}

void VValReader::ReadCost(const VValRecord& record, VCost& cost) const {
  cost.Name = record.Name();
  cost.Amount = record.Double(66);
  cost.DiscountRate = record.Double(74);
  // Bit 1 of this field turns inflation on; ReadLoan tests bit 2 of the same field.
  cost.ApplyInflation = (record.Int16(124) & 1) != 0;
  // Dereferenced unchecked, so the inflation profile must exist before the costs are read.
  if (cost.ApplyInflation) cost.GrowthProfileRef.SetObject(*inflationProfile_);
  const std::int16_t kind = record.Int16(82);
  // A kind not listed keeps the type and schedule of a new cost, with just the name, amount, rate
  // and inflation set above.
  switch (kind) {
    case 0:
    case 1: {
      cost.Type = TCostType::Income;
      cost.Basis = kind == 0 ? TCostBasis::Amount : TCostBasis::PassingRent;
      cost.Schedule = TCostSchedule::Recurring;
      // Once a year on the valuation date's day and month.
      VRecurrence& recurrence = cost.Recurrence;
      recurrence.Type = TRecurrenceType::Yearly;
      recurrence.Frequency = 1;
      // With a valuation date of 24 June the cost falls on each 24 June within the start and end
      // dates.
      recurrence.DayOfMonth = DayOf(valuationDate_);
      recurrence.MonthOfYear = MonthOf(valuationDate_);
      recurrence.StartDate = ZDateToDate(record.Int32(84));
      recurrence.EndDate = ZDateToDate(record.Int32(88));
      break;
    }
    // Both are single capital items dated by the field that gives a recurring cost its start; kind
    // 3 is money received.
    case 2:
    case 3:
      cost.Type = TCostType::Capital;
      cost.Schedule = TCostSchedule::NonRecurring;
      cost.Date = ZDateToDate(record.Int32(84));
      cost.Receipt = kind == 3;
      break;
    default:
      break;
  }
}

void VValReader::ReadLoan(const VValRecord& record, VLoan& loan) const {
  loan.Name = record.Name();
  loan.Amount = record.Double(66);
  loan.DebitRate = record.Double(74);
  loan.StartDate = ZDateToDate(record.Int32(84));
  loan.EndDate = ZDateToDate(record.Int32(88));
  loan.FutureAmount = record.Double(128);
  // Set for every loan, not read from the record.
  loan.Compounding = TCompounding::Quarterly;
  // ReadCosts sends only kinds 4 and 5 here, so the other branch means kind 5.
  loan.LoanType = record.Int16(82) == 4 ? TLoanType::Interest : TLoanType::Amortised;
  loan.LoanValue = (record.Int16(124) & 2) != 0 ? TLoanValue::Purchase : TLoanValue::Amount;
}

}  // namespace brantor
