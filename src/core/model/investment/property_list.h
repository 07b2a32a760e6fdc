#pragma once

#include "core/identity/object_list.h"
#include "core/model/investment/property.h"

namespace brantor {

// The properties of a portfolio: the master portfolio's list owns them, a virtual portfolio's
// list only selects them.
class VPropertyList : public VObjectListOf<VProperty> {
 public:
  using VObjectListOf<VProperty>::VObjectListOf;

  // A new property owned through this list, so that its owner is the list's portfolio.
  VProperty& AddProperty();
};

}  // namespace brantor
