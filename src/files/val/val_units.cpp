// The units of a ".val" file: one for each tenant record, with its lease, rents and rental profile.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/money.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "files/val/val_dates.h"
#include "files/val/val_reader.h"

namespace brantor {

namespace {

constexpr int kEventRows = 10;

// One row of a tenant record's event table, trimmed.
struct EventRow {
  std::string Event;
  std::string Value;
};

EventRow EventRowAt(const VValRecord& record, int row) {
  const auto index = static_cast<std::size_t>(row);
  return {std::string{TrimText(record.Text(146 + 16 * index, 16))},
          std::string{TrimText(record.Text(306 + 32 * index, 32))}};
}

// The last row with an event or a value; -1 when the table is empty.
int LastEventRow(const VValRecord& record) {
  for (int row = kEventRows - 1; row >= 0; --row) {
    const EventRow event = EventRowAt(record, row);
    if (!event.Event.empty() || !event.Value.empty()) return row;
  }
  return -1;
}

// The table ends on a relet at the ERV right after the lease end or break, without rent between.
bool IsReletAtERV(const VValRecord& record) {
  const int last = LastEventRow(record);
  if (last <= 0) return false;
  const EventRow relet = EventRowAt(record, last);
  const EventRow end = EventRowAt(record, last - 1);
  return SameText(relet.Event, "relet") && SameText(relet.Value, "erv") &&
         (SameText(end.Event, "led") || SameText(end.Event, "breakdate")) && end.Value == "0";
}

// Some event row before the last reads event, ignoring case.
bool HasEarlierEvent(const VValRecord& record, std::string_view event) {
  for (int row = 0; row < kEventRows - 1; ++row) {
    if (SameText(EventRowAt(record, row).Event, event)) return true;
  }
  return false;
}

// Adds the step an event row dates, when its value is an amount or names a rent basis.
void AddStep(VRentalProfile& profile, TDateTime date, const std::string& value) {
  double amount = 0;
  if (IsAmountText(value)) {
    if (TryTextToFloat(value, amount)) {
      profile.AddRow(TRentEvent::Step, TRentBasis::Amount, date, Money::FromDouble(amount));
    }
  } else if (SameText(value, "current")) {
    profile.AddRow(TRentEvent::Step, TRentBasis::Current, date, Money());
  } else if (SameText(value, "erv")) {
    profile.AddRow(TRentEvent::Step, TRentBasis::ERV, date, Money());
  } else if (SameText(value, "projerv")) {
    profile.AddRow(TRentEvent::Step, TRentBasis::Projected, date, Money());
  }
}

}  // namespace

void VValReader::ReadUnits(VProperty& property) {
  for (const VValRecord& record : records_.Tenants) {
    std::unique_ptr<VUnit> newUnit = property.Units.NewUnit();
    VUnit& unit = *newUnit;
    // The rental profile is brought up to date through the unit's property.
    property.Units.Add(newUnit.release());
    ReadUnit(record, unit);
    if (VCapProfile* profile = property.CapProfiles.FindByName(TrimText(record.Text(3974, 32)))) {
      unit.CapProfileRef.SetObject(*profile);
    }
    unit.SetDefaultTenure();
    ReadVoidCosts(record, unit, property);
  }
}

void VValReader::ReadUnit(const VValRecord& record, VUnit& unit) const {
  unit.Tenant = record.Name();
  unit.Ref = record.Text(100, 16);
  unit.Address = record.Text(1696, 80);
  unit.Name = record.Int16(4276) != 0 ? "Vacant" : unit.Tenant;
  unit.Lease.StartDate = ZDateToDate(record.Int32(140));
  unit.Lease.ExpiryDate = ZDateToDate(record.Int32(656));
  unit.LocalGrowthProfile.StartYear = YearOf(valuationDate_);
  unit.LocalGrowthProfile.SetRate(0, record.Double(646));
  unit.Lease.ReviewFrequency = record.Int16(654);
  unit.NextReviewDate = ZDateToDate(record.Int32(660));
  unit.CurrentRent = Money::FromDouble(record.Double(664));
  unit.ERV.Value = record.Double(116);
  unit.Gearing = record.Double(1776);
  unit.Lease.UpwardOnly = record.Int16(4246) != 0;
  unit.ActivityCode = record.Text(4286, 32);
  ReadBreak(record, unit);
  ReadRentalProfile(record, unit);
  ReadAreas(record, unit);
}

void VValReader::ReadBreak(const VValRecord& record, VUnit& unit) const {
  const TDateTime date = ZDateToDate(record.Int32(4260));
  if (date == kEmptyDate) return;
  auto dated = std::make_unique<VBreak>();
  dated->BreakType = TBreakType::Absolute;
  dated->Date = date;
  const std::int16_t holder = record.Int16(4248);
  dated->Tenant = holder == 0 || holder == 2;
  dated->Landlord = holder == 1 || holder == 2;
  const int index = unit.Breaks.Add(std::move(dated));
  if (HasEarlierEvent(record, "breakdate")) unit.Breaks.SetActiveBreakIndex(index);
  // Four empty breaks follow, ready for the user to fill.
  for (int spare = 0; spare < 4; ++spare) unit.Breaks.Add(std::make_unique<VBreak>());
}

void VValReader::ReadRentalProfile(const VValRecord& record, VUnit& unit) const {
  VRentalProfile& profile = unit.RentalProfile;
  profile.Auto = true;
  unit.CalcRentalProfile(valuationDate_, options_);
  ReadReletVoid(record, unit);
  for (int row = 0; row < kEventRows; ++row) {
    const EventRow event = EventRowAt(record, row);
    if (!StartsWithDigit(event.Event)) continue;
    const TDateTime date = TextToZDate(event.Event);
    if (date == kEmptyDate) continue;
    profile.Auto = false;
    AddStep(profile, date, event.Value);
  }
}

void VValReader::ReadReletVoid(const VValRecord& record, VUnit& unit) const {
  const TDateTime relet = ZDateToDate(record.Int32(4256));
  if (relet == kEmptyDate || !IsReletAtERV(record)) return;
  const TDateTime breakDate = unit.GetBreakDate();
  if (breakDate != kEmptyDate && breakDate < relet) {
    unit.FinalVoidPeriod = ApproxMonthsBetween(relet, breakDate) + 1;
  } else if (relet > unit.Lease.ExpiryDate) {
    unit.FinalVoidPeriod = ApproxMonthsBetween(relet, unit.Lease.ExpiryDate) + 1;
  }
}

}  // namespace brantor
