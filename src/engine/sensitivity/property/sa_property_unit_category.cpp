/*
 * Maps category items to the property's units by list position, so an item index keeps its meaning
 * only while the unit list keeps its order.
 */
#include "engine/sensitivity/property/sa_property_unit_category.h"

#include "core/model/investment/property.h"

namespace brantor {

int VSAPropertyUnitCategory::GetItemCount() const {
  return Property.Units.GetCount();
}

std::string VSAPropertyUnitCategory::GetItemName(int index) const {
  const VUnit& unit = GetUnit(index);
  if (!unit.Name.empty()) return unit.Name;
  if (!unit.Tenant.empty()) return unit.Tenant;
  // Last resort, returned even when it is empty too.
  return unit.Ref;
}

VUnit& VSAPropertyUnitCategory::GetUnit(int index) const {
  return *Property.Units.GetItem(index);
}

}  // namespace brantor
