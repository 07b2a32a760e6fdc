#pragma once

#include <string>

#include "engine/sensitivity/sa_category.h"

namespace brantor {

class VProperty;
class VUnit;

// A category whose items are the units of a property, in list order.
class VSAPropertyUnitCategory : public TSACategory {
 public:
  VSAPropertyUnitCategory(std::string name, VProperty& property)
      : TSACategory(std::move(name)), Property(property) {}

  int GetItemCount() const override;
  // The unit's name, else its tenant, else its reference.
  std::string GetItemName(int index) const override;

  VProperty& Property;

 protected:
  VUnit& GetUnit(int index) const;
};

}  // namespace brantor
