/*
 * Steps the rates of the profiles the property itself holds, either one by one or all together,
 * and gives each one's name and rates as text. An item index is a position in the property's
 * profile list, and every method reads that list directly instead of keeping its own copy.
 */
#include "engine/sensitivity/property/sa_cap_profile_rates_category.h"

#include "core/model/investment/property.h"
#include "core/runtime/number_format.h"
#include "engine/sensitivity/property/sa_cap_rates.h"

namespace brantor {

void VSAPropertyCapProfileRatesCategory::ApplyToItem(int itemIndex, int stepIndex, int stepCount,
                                                     TSACalc& calc) {
  StepCapRates(GetProfile(itemIndex), stepIndex, stepCount, Percentage, Step);
}

void VSAPropertyCapProfileRatesCategory::ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) {
  for (int index = 0; index < GetItemCount(); ++index) {
    ApplyToItem(index, stepIndex, stepCount, calc);
  }
}

void VSAPropertyCapProfileRatesCategory::Save() {
  for (VCapProfile* profile : Property.CapProfiles.Items()) SaveCapRates(*profile);
}

void VSAPropertyCapProfileRatesCategory::Restore() noexcept {
  // Walks the list as it stands now, so the same profiles must be in it as when Save ran.
  for (VCapProfile* profile : Property.CapProfiles.Items()) RestoreCapRates(*profile);
}

int VSAPropertyCapProfileRatesCategory::GetItemCount() const {
  return Property.CapProfiles.GetCount();
}

std::string VSAPropertyCapProfileRatesCategory::GetItemName(int index) const {
  return GetProfile(index).Name;
}

std::string VSAPropertyCapProfileRatesCategory::GetItemValueText(int index) const {
  const VCapProfile& profile = GetProfile(index);
  // Shows up to three decimals and drops trailing zeros, so 6.5 reads "6.5" and 7 reads "7".
  return FormatFloat("0.###", profile.Rate1.Value) + "," +
         FormatFloat("0.###", profile.Rate2.Value) + "," +
         FormatFloat("0.###", profile.ExcessRate.Value);
}

// The index must lie between 0 and GetItemCount() - 1.
VCapProfile& VSAPropertyCapProfileRatesCategory::GetProfile(int index) const {
  return *Property.CapProfiles.GetProfile(index);
}

}  // namespace brantor
