/*
 * Groups let units by the address of the profile that values them and totals their figures.
 * Refresh lays down the fixed items first, adds each let unit to the one ItemFor picks, then works
 * out percentages and net values once the sums are complete. Items are held by pointer, so
 * references to them and LocalItem survive the list growing.
 */
#include "engine/analysis/summary_data.h"

#include "core/model/investment/property.h"
#include "core/model/transactions/unit_capital_costs.h"
#include "engine/units/unit_valuation.h"
#include "engine/units/unit_value.h"
#include "engine/valuation/valuation.h"

namespace brantor {

VSummaryItem* VSummaryData::FindItem(const VCapProfile& profile) const {
  for (const auto& item : Items) {
    if (item->Profile == &profile) return item.get();
  }
  return nullptr;
}

void VSummaryData::Refresh(const VValuation& valuation, TDateTime date) {
  Items.clear();
  for (const VCapProfile* profile : Property.CapProfiles.Items()) AddItem(profile, profile->Name);
  LocalItem = &AddItem(nullptr, "Local");
  bool localUsed = false;
  const auto units = Property.CreateUnitIterator();
  // A second iterator goes to the cost sharing, so that moving it cannot disturb the position of
  // the loop over units.
  const auto included = Property.CreateUnitIterator();
  const VUnitValuation unitValuation(Options);
  for (units->First(); !units->IsDone(); units->Next()) {
    VUnit& unit = units->GetUnit();
    if (unit.IsVacant(date)) continue;
    VSummaryItem& item = ItemFor(unit);
    localUsed = localUsed || &item == LocalItem;
    AddUnit(item, unit, *included, valuation, unitValuation, date);
  }
  if (!localUsed) DropLocalItem();
  for (const auto& item : Items) {
    if (item->Rent != 0) {
      item->ReversionPercent = item->Reversion / item->Rent * 100;
      item->OverRentPercent = item->OverRent / item->Rent * 100;
    }
    // CapitalCosts is negative for costs and so is added: a value of 1,000 with purchase costs of
    // 50 and capital costs of -100 nets 850.
    item->NetValue = item->Value - item->PurchaseCosts + item->CapitalCosts;
  }
}

VSummaryItem& VSummaryData::AddItem(const VCapProfile* profile, std::string name) {
  auto item = std::make_unique<VSummaryItem>();
  item->Profile = profile;
  item->Name = std::move(name);
  Items.push_back(std::move(item));
  return *Items.back();
}

VSummaryItem& VSummaryData::ItemFor(VUnit& unit) {
  VCapProfile& profile = unit.GetCapProfile();
  if (&profile == &unit.LocalCapProfile) return *LocalItem;
  // A unit may be valued by a profile of the portfolio, which the property does not list.
  if (VSummaryItem* item = FindItem(profile)) return *item;
  return AddItem(&profile, profile.Name);
}

void VSummaryData::AddUnit(VSummaryItem& item, VUnit& unit, VUnitIterator& includedUnits,
                           const VValuation& valuation, const VUnitValuation& unitValuation,
                           TDateTime date) {
  // Of the share held, as the property's totals and the unit's value are.
  const double held = Property.EquityShare / 100;
  const double rent = unit.GetRentAt(date) * held;
  const double erv = unit.ERV.Value * held;
  item.ERV += erv;
  item.Area += unit.Areas.GetTotalArea();
  item.Rent += rent;
  const double value = GetUnitValue(unit, unitValuation, date);
  // A unit worth 250 of a gross 1,000 bears a quarter of the purchaser's costs; a zero gross gives
  // no share.
  const double share = valuation.Gross != 0 ? value / valuation.Gross : 0;
  item.Value += value;
  item.CapitalCosts += HeldUnitCapitalCosts(unit, Property, includedUnits, date, share);
  item.PurchaseCosts += share * valuation.PurchaseCosts.PurchasersCosts.Total;
  // Reversion and over-renting are not netted across units: rents of 80 and 120, each against an
  // ERV of 100, give 20 of both.
  if (rent < erv) item.Reversion += erv - rent;
  if (rent > erv) item.OverRent += rent - erv;
}

void VSummaryData::DropLocalItem() {
  for (auto item = Items.begin(); item != Items.end(); ++item) {
    if (item->get() == LocalItem) {
      Items.erase(item);
      break;
    }
  }
  LocalItem = nullptr;
}

}  // namespace brantor
