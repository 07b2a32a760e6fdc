/*
 * Feeds the unit analysis table one unit of a property at a time. Prepare sums the rents and
 * rental values that the percentage columns divide by and starts a new VUnitValuation;
 * PrepareCurrent works out the current unit's value and costs into fields; GetValue reads the
 * unit, the sums or those fields by column key. Prepare has to run before the rows, and
 * PrepareCurrent before each row is read, as the fields hold one row at a time. The property's own
 * valuation is read here, not made.
 */
#include "sheets/reports/unit_analysis_data.h"

#include <utility>

#include "core/model/assumptions/break.h"
#include "core/model/investment/property.h"
#include "core/model/transactions/unit_capital_costs.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "engine/units/unit_value.h"
#include "engine/valuation/valuation.h"

namespace brantor {

bool UnitAnalysisData::Eof() const {
  return index_ >= property_.Units.GetCount();
}

int UnitAnalysisData::GetCount() const {
  return property_.Units.GetCount();
}

VUnit& UnitAnalysisData::Current() const {
  return *property_.Units.GetItem(index_);
}

void UnitAnalysisData::Prepare() {
  // PrepareCurrent dereferences this, so it has to be set before the first row.
  unitValuation_.emplace(options_);
  totalRent_ = totalERV_ = 0;
  // Every unit counts, excluded ones too, because the rows list them all.
  for (const VUnit* unit : property_.Units.Items()) {
    totalRent_ += RentOf(*unit);
    totalERV_ += unit->ERV.Value;
  }
}

void UnitAnalysisData::PrepareCurrent() {
  VUnit& unit = Current();
  const VValuation& valuation = GetValuation(property_);
  grossValue_ = GetUnitValue(unit, *unitValuation_, property_.Date);
  // A unit's share of a property valued at nothing is taken as none.
  const double share = grossValue_ != 0 && valuation.Gross != 0 ? grossValue_ / valuation.Gross : 0;
  // Made afresh for each row, so no position carries over from the row before.
  const auto included = property_.CreateUnitIterator();
  capEx_ = HeldUnitCapitalCosts(unit, property_, *included, property_.Date, share);
  // A unit valued at 250,000 in a property of 1,000,000 has a share of 0.25, and so bears 15,000
  // of purchaser's costs of 60,000.
  purchCosts_ = share * valuation.PurchaseCosts.PurchasersCosts.Total;
  netValue_ = grossValue_ - purchCosts_ + capEx_;
}

std::string UnitAnalysisData::GetValue(std::string_view key) const {
  using Reader = std::string (*)(const UnitAnalysisData&, VUnit&);
  using Data = UnitAnalysisData;
  // The readers capture nothing, so they convert to function pointers and the table can be
  // constant; being written inside a member function, they may still read the private fields.
  static constexpr std::pair<std::string_view, Reader> kValues[] = {
      {"Ref", [](const Data&, VUnit& u) { return u.Ref; }},
      {"Name", [](const Data&, VUnit& u) { return u.Name; }},
      {"Tenant", [](const Data&, VUnit& u) { return u.Tenant; }},
      // A vacant unit shows a rent of 0 rather than nothing.
      {"CurrentRent", [](const Data& d, VUnit& u) { return FloatToStr(d.RentOf(u)); }},
      {"Area", [](const Data&, VUnit& u) { return FormatNumber(u.Areas.GetTotalArea()); }},
      {"CurrentRate",
       [](const Data& d, VUnit& u) { return FormatRatio(d.RentOf(u), u.Areas.GetTotalArea()); }},
      {"ZoneARate", [](const Data&, VUnit& u) { return FormatNumber(u.Areas.GetZoneARate()); }},
      {"AreaITZA", [](const Data&, VUnit& u) { return FormatNumber(u.Areas.GetITZA()); }},
      {"CurrentPerc",
       [](const Data& d, VUnit& u) { return FormatRatio(d.RentOf(u), d.totalRent_); }},
      {"ERV", [](const Data&, VUnit& u) { return FormatNumber(u.ERV.Value); }},
      {"ERVRate",
       [](const Data&, VUnit& u) { return FormatRatio(u.ERV.Value, u.Areas.GetTotalArea()); }},
      {"ERVPerc", [](const Data& d, VUnit& u) { return FormatRatio(u.ERV.Value, d.totalERV_); }},
      {"NextReviewDate", [](const Data&, VUnit& u) { return FormatDate(u.NextReviewDate); }},
      {"LeaseStartDate", [](const Data&, VUnit& u) { return FormatDate(u.Lease.StartDate); }},
      {"LeaseExpiryDate", [](const Data&, VUnit& u) { return FormatDate(u.Lease.ExpiryDate); }},
      {"BreakDate",
       [](const Data&, VUnit& u) {
         const VBreak* active = u.Breaks.GetActiveBreak();
         return active != nullptr ? FormatDate(active->GetBreakDate(u.Lease.StartDate))
                                  : std::string();
       }},
      {"CapProfile",
       [](const Data&, VUnit& u) {
         // Compared by address: the unit's own profile shows as Local whatever its name, and a
         // profile held elsewhere shows its name.
         const VCapProfile& profile = u.GetCapProfile();
         return &profile == &u.LocalCapProfile ? std::string("Local") : profile.Name;
       }},
      {"Rate1",
       [](const Data&, VUnit& u) { return FormatNumber(u.GetCapProfile().Rate1.Value / 100); }},
      {"Rate2",
       [](const Data&, VUnit& u) { return FormatNumber(u.GetCapProfile().Rate2.Value / 100); }},
      {"ExcessRate",
       [](const Data&, VUnit& u) {
         return FormatNumber(u.GetCapProfile().ExcessRate.Value / 100);
       }},
      {"GrossValue", [](const Data& d, VUnit&) { return FormatNumber(d.grossValue_); }},
      {"PurchCosts", [](const Data& d, VUnit&) { return FormatNumber(d.purchCosts_); }},
      {"CapEx", [](const Data& d, VUnit&) { return FormatNumber(d.capEx_); }},
      {"NetValue", [](const Data& d, VUnit&) { return FormatNumber(d.netValue_); }},
  };
  for (const auto& [name, read] : kValues) {
    if (SameText(name, key)) return read(*this, Current());
  }
  return {};
}

// Used for both the total and the rows, so that the shares are parts of the same sum: 30,000 of
// 120,000 is 0.25.
double UnitAnalysisData::RentOf(const VUnit& unit) const {
  return unit.GetRentAt(property_.Date);
}

}  // namespace brantor
