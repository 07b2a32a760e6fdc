#pragma once

#include "engine/sensitivity/sa_category.h"

namespace brantor {

class VCapProfile;
class VProperty;

// Steps the rates of the property's own capitalisation profiles, profile by profile.
class VSAPropertyCapProfileRatesCategory : public TSACategory {
 public:
  explicit VSAPropertyCapProfileRatesCategory(VProperty& property)
      : TSACategory("Profile Cap Rates"), Property(property) {}

  void ApplyToItem(int itemIndex, int stepIndex, int stepCount, TSACalc& calc) override;
  void ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) override;
  void Save() override;
  void Restore() noexcept override;
  int GetItemCount() const override;
  std::string GetItemName(int index) const override;
  // The three rates, e.g. "6,7,8.25".
  std::string GetItemValueText(int index) const override;

  VProperty& Property;

 private:
  VCapProfile& GetProfile(int index) const;
};

}  // namespace brantor
