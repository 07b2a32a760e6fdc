/*
 * Builds a small portfolio in memory for report tests to print from. The constructor prepares the
 * portfolio; a test then adds properties and gives them units, areas and breaks through the
 * references the helpers return. The static helpers touch only what they are passed, so they also
 * serve properties of another model. No helper here runs a valuation, so a test that needs one
 * does so after adding its units.
 */
#pragma once

#include <memory>
#include <string>

#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/investment/property.h"
#include "support/let_unit_model.h"

namespace brantor::testing {

// A master portfolio in pounds valued on 1/1/2007, with properties and units added by the test.
class AnalysisModel {
 public:
  AnalysisModel() {
    KnowPounds();
    Portfolio.Name = "Fund Portfolio";
    Portfolio.CurrencyCode = "GBP";
    Portfolio.Date = kDate;
  }

  VProperty& AddProperty(const std::string& name, const std::string& currency = "GBP") {
    VProperty& property = Portfolio.Properties.AddProperty();
    property.Name = name;
    property.CurrencyCode = currency;
    property.Date = kDate;
    return property;
  }

  // Let from 1/1/2005 to expiry at rent, with a rental value of erv, valued at 7 %.
  static VUnit& AddUnit(VProperty& property, const std::string& tenant, double rent, double erv,
                        TDateTime expiry) {
    // The reference is taken while made still holds the unit, since release() empties it as the
    // property's list receives the unit.
    std::unique_ptr<VUnit> made = property.Units.NewUnit();
    VUnit& unit = *made;
    property.Units.Add(made.release());
    unit.Name = tenant;
    unit.Tenant = tenant;
    unit.Lease.StartDate = Day(1, 1, 2005);
    unit.Lease.ExpiryDate = expiry;
    unit.CurrentRent = Money::FromDouble(rent);
    unit.ERV.Value = erv;
    unit.Overage.Enabled = false;
    unit.LocalCapProfile.Rate1.Value = 7;
    unit.LocalCapProfile.Rate2.Value = 7;
    return unit;
  }

  static void SetArea(VUnit& unit, double area) {
    auto line = std::make_unique<VArea>();
    line->Area = area;
    unit.Areas.Add(std::move(line));
  }

  static void SetBreak(VUnit& unit, TDateTime date) {
    auto option = std::make_unique<VBreak>();
    option->Date = date;
    option->Tenant = true;
    unit.Breaks.Add(std::move(option));
    // Index 0 is the break just added when the unit had none before.
    unit.Breaks.SetActiveBreakIndex(0);
  }

  static constexpr TDateTime kDate = 39083;  // 1/1/2007

  VPortfolio Portfolio;
  VModelOptions Options;
};

}  // namespace brantor::testing
