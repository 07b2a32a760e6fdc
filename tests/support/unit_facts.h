#pragma once

#include <memory>

#include "core/model/investment/property.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor::testing {

// What property totals read of a unit: a lease without reviews, its rents, an area and an
// optional tenant's break, which is made the active one.
struct UnitFacts {
  TDateTime Start = kEmptyDate;
  TDateTime Expiry = kEmptyDate;
  double CurrentRent = 0;
  double ERV = 0;
  double Area = 0;
  TDateTime TenantBreak = kEmptyDate;
  bool Include = true;
};

inline VUnit& AddUnit(VProperty& property, const UnitFacts& facts) {
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Lease.StartDate = facts.Start;
  unit->Lease.ExpiryDate = facts.Expiry;
  unit->Lease.ReviewFrequency = 0;
  unit->CurrentRent = Money::FromDouble(facts.CurrentRent);
  unit->ERV.Value = facts.ERV;
  unit->Areas.SetTotalArea(facts.Area, facts.ERV);
  unit->Include = facts.Include;
  if (facts.TenantBreak != kEmptyDate) {
    auto brk = std::make_unique<VBreak>();
    brk->Date = facts.TenantBreak;
    brk->Tenant = true;
    unit->Breaks.SetActiveBreakIndex(unit->Breaks.Add(std::move(brk)));
  }
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

}  // namespace brantor::testing
