#pragma once

#include "engine/sensitivity/property/sa_property_unit_category.h"

namespace brantor {

// Steps the ERVs of a property's units.
class VSAPropertyUnitERVCategory : public VSAPropertyUnitCategory {
 public:
  explicit VSAPropertyUnitERVCategory(VProperty& property)
      : VSAPropertyUnitCategory("ERV", property) {}

  void ApplyToItem(int itemIndex, int stepIndex, int stepCount, TSACalc& calc) override;
  void ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) override;
  void Save() override;
  void Restore() noexcept override;
  // The ERV in the property's currency, to the unit.
  std::string GetItemValueText(int index) const override;
};

}  // namespace brantor
