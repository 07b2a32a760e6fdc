#include "core/model/investment/property_list.h"

namespace brantor {

VProperty& VPropertyList::AddProperty() {
  auto* property = new VProperty(this);
  Add(property);
  return *property;
}

}  // namespace brantor
