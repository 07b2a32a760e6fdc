/*
 * Presents the units of an iterator to the report as a forward-only dataset, whose position is the
 * iterator's own. Nothing is copied or cached: a field is worked out from the current unit and its
 * property at the moment it is read. Reading is therefore valid only while the iterator stands on
 * a unit, that is, after First and until Eof.
 */
#include "reports/analysis/unit_dataset.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/model/units/unit_iterator.h"
#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "reports/analysis/schedule_totals.h"
#include "reports/valuation/valuation_datasets.h"

namespace brantor {

namespace {

// A zero area gives a null value rather than a division by zero, so the rate is left blank.
ReportValue RateOf(double amount, double area) {
  return area != 0 ? ReportValue(amount / area) : ReportValue();
}

// Walks an iterator taken from the property, so that totalling in the middle of a report does not
// move the dataset's own position.
TScheduleTotals PropertyRows(const VProperty& property) {
  return TotalScheduleRows(*property.CreateUnitIterator(),
                           VCurrency(property.CurrencyCode, &property.Converter),
                           property.Dimensions);
}

}  // namespace

void TUnitDataset::First() {
  iterator_.First();
}

void TUnitDataset::Next() {
  iterator_.Next();
}

bool TUnitDataset::Eof() const {
  return iterator_.IsDone();
}

void TUnitDataset::Prior() {
  RaiseError("Prior not supported");
}

ReportValue TUnitDataset::Field(std::string_view name) const {
  const VUnit& unit = iterator_.GetUnit();
  // This runs for every field read, not once per unit, and also for names that match nothing
  // below, so a handler must cope with repeated calls for the same unit.
  if (onRead) onRead(unit);
  const VProperty& property = unit.RequireProperty();
  const TDateTime date = property.Date;
  const auto is = [name](std::string_view field) { return SameText(name, field); };
  if (is("Property")) return property.GetFullAddress();
  if (is("ValuationDate")) return ReportDate(date);
  if (is("EquityShare")) return property.EquityShare;
  if (is("Ref")) return unit.Ref;
  if (is("Tenant")) return unit.Tenant;
  if (is("RentReviewDate")) return ReportDate(unit.NextReviewDate);
  if (is("LeaseExpiryDate")) return ReportDate(unit.Lease.ExpiryDate);
  if (is("UnexpiredLease")) return unit.GetUnexpiredLease(date);
  if (is("BreakDate")) return ReportDate(unit.GetBreakDate());
  // Without an active break 0 would read as breakable now: nothing is printed, as for its date.
  if (is("UnexpiredBreak")) {
    if (unit.Breaks.GetActiveBreak() == nullptr) return {};
    return unit.GetUnexpiredBreak(date);
  }
  if (is("Area")) return unit.Areas.GetTotalArea();
  if (is("CurrentRent")) return unit.GetRentAt(date);
  if (is("CurrentRate")) return RateOf(unit.GetRentAt(date), unit.Areas.GetTotalArea());
  if (is("ERV")) return unit.ERV.Value;
  if (is("ERVRate")) return RateOf(unit.ERV.Value, unit.Areas.GetTotalArea());
  if (is("Reversion")) return unit.GetReversion(date);
  // The sums of the property's rows, for a footer closing its units.
  if (is("PropertyRent")) return PropertyRows(property).Rent;
  if (is("PropertyERV")) return PropertyRows(property).ERV;
  return {};
}

}  // namespace brantor
