/*
 * Steps the rates of all the profiles the property's valuation draws on. Save collects them
 * through the units, the head leases and the property's own list, and ApplyToAll and Restore then
 * walk that same collection, so Save must come first.
 */
#include "engine/sensitivity/property/sa_all_cap_rates_category.h"

#include <algorithm>

#include "core/model/investment/property.h"
#include "engine/sensitivity/property/sa_cap_rates.h"

namespace brantor {

void VSAPropertyAllCapRatesCategory::ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) {
  for (VCapProfile* profile : profiles_) {
    StepCapRates(*profile, stepIndex, stepCount, Percentage, Step);
  }
}

void VSAPropertyAllCapRatesCategory::Save() {
  // A second Save starts afresh, so no profile from an earlier run is kept.
  profiles_.clear();
  for (VUnit* unit : Property.Units.Items()) AddOnce(unit->GetCapProfile());
  for (VTenure* tenure : Property.Tenures.Items()) {
    if (tenure->HasHeadLease()) AddOnce(tenure->HeadLease->GetCapProfile());
  }
  for (VCapProfile* profile : Property.CapProfiles.Items()) AddOnce(*profile);
  for (VCapProfile* profile : profiles_) SaveCapRates(*profile);
}

void VSAPropertyAllCapRatesCategory::Restore() noexcept {
  for (VCapProfile* profile : profiles_) RestoreCapRates(*profile);
}

void VSAPropertyAllCapRatesCategory::AddOnce(VCapProfile& profile) {
  // Compares addresses: a profile shared by three units is listed, saved and stepped once.
  if (std::find(profiles_.begin(), profiles_.end(), &profile) == profiles_.end()) {
    profiles_.push_back(&profile);
  }
}

}  // namespace brantor
