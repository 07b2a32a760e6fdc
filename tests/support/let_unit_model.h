#pragma once

#include <memory>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/options/options.h"
#include "core/runtime/date_time.h"

namespace brantor::testing {

inline TDateTime Day(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// Pounds print with their sign, whichever test of the run first needs them.
inline void KnowPounds() {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find("GBP") != nullptr) return;
  auto pound = std::make_unique<VCurrencyCode>();
  pound->Code = "GBP";
  pound->Symbol = "\xC2\xA3";
  codes.Add(std::move(pound));
}

// A master portfolio holding one freehold property in pounds whose first unit is let from
// 1/1/2005 to 31/12/2014 at 100,000 with reviews every five years (the next on 1/1/2010), an ERV
// of 120,000, no overage, and valued by term and reversion at 6 % and 7 %, annually in arrears.
// Valued on 1/1/2007 its layers are the current rent, the review of 2010 and the relet of 2015.
class LetUnitModel {
 public:
  LetUnitModel() : Property(Portfolio.Properties.AddProperty()), Unit(AddUnit("Unit 1")) {
    KnowPounds();
    Property.Name = "High Street";
    LetFrom2005(Unit);
  }

  // The unit let as the first unit is.
  static void LetFrom2005(VUnit& unit) {
    unit.Lease.StartDate = Day(1, 1, 2005);
    unit.Lease.ExpiryDate = Day(31, 12, 2014);
    unit.Lease.ReviewFrequency = 5;
    unit.NextReviewDate = Day(1, 1, 2010);
    unit.CurrentRent = Money::FromDouble(100000);
    unit.ERV.Value = 120000;
    unit.Overage.Enabled = false;
    unit.LocalCapProfile.Method = TCapMethod::TermReversion;
    unit.LocalCapProfile.Rate1.Value = 6;
    unit.LocalCapProfile.Rate2.Value = 7;
  }

  // Another unit of the property, let like the first unless changed.
  VUnit& AddUnit(const std::string& name) {
    std::unique_ptr<VUnit> unit = Property.Units.NewUnit();
    unit->Name = name;
    VUnit& added = *unit;
    Property.Units.Add(unit.release());
    return added;
  }

  // A tenure of the property held under a head lease from 1/1/2000 to 31/12/2049.
  VTenure& AddLeasehold(const std::string& name) { return AddLeasehold(Property, name); }
  static VTenure& AddLeasehold(VProperty& property, const std::string& name) {
    std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
    tenure->Name = name;
    VHeadLease& headLease = tenure->CreateHeadLease();
    headLease.Lease.StartDate = Day(1, 1, 2000);
    headLease.Lease.ExpiryDate = Day(31, 12, 2049);
    VTenure& added = *tenure;
    property.Tenures.Add(tenure.release());
    return added;
  }

  // A recurring income cost of the property, included in valuations.
  VCost& AddCost(const std::string& name, TCostBasis basis, double amount) {
    std::unique_ptr<VCost> cost = Property.Costs.NewCost();
    cost->Name = name;
    cost->Basis = basis;
    cost->Amount = amount;
    VCost& added = *cost;
    Property.Costs.Add(cost.release());
    return added;
  }

  // The unit let to tenant from 1/1/2005 to 31/12/2014 at rent, reviewed five-yearly (next on
  // 1/1/2010), with an ERV of 30,000, paying a year in advance each 1 January.
  static void LetYearlyInAdvance(VUnit& unit, const std::string& tenant, double rent) {
    unit.Tenant = tenant;
    unit.Lease.StartDate = Day(1, 1, 2005);
    unit.Lease.ExpiryDate = Day(31, 12, 2014);
    unit.Lease.ReviewFrequency = 5;
    unit.NextReviewDate = Day(1, 1, 2010);
    unit.CurrentRent = Money::FromDouble(rent);
    unit.ERV.Value = 30000;
    unit.Overage.Enabled = false;
    VRentReceived& received = unit.RentReceived;
    received.Recurrence = TRentRecurrence::Yearly;
    received.Advance = true;
    received.DayOfMonth = 1;
    received.MonthOfYear = 1;
    received.UpdateState();
  }

  // A cost of amount a year, each 1 July, in group.
  void AddCostEachJuly(const std::string& name, double amount, const std::string& group) {
    VCost& cost = AddCost(name, TCostBasis::Amount, amount);
    cost.Recurrence.MonthOfYear = 7;
    cost.Group = group;
  }

  VPortfolio Portfolio;
  VProperty& Property;
  VUnit& Unit;
  VModelOptions Options;
};

}  // namespace brantor::testing
