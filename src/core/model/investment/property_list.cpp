/*
 * Creates and finds properties for a portfolio, and tracks the portfolios that select from the
 * list. Selections are kept as plain pointers that ClearSelectionSheets follows, so each must be
 * removed before its portfolio is freed.
 */
#include "core/model/investment/property_list.h"

#include <algorithm>

#include "core/runtime/text_compare.h"

namespace brantor {

std::unique_ptr<VProperty> VPropertyList::NewProperty() {
  return std::make_unique<VProperty>(this);
}

VProperty& VPropertyList::AddProperty() {
  VProperty* property = NewProperty().release();
  Add(property);
  return *property;
}

VProperty* VPropertyList::FindByRef(std::string_view ref) const {
  for (VProperty* property : Items()) {
    if (SameText(property->Ref, ref)) return property;
  }
  return nullptr;
}

void VPropertyList::AddSelection(VInvestment& selection) const {
  selections_.push_back(&selection);
}

void VPropertyList::RemoveSelection(VInvestment& selection) const {
  // Removing a portfolio that was not added does nothing.
  std::erase(selections_, &selection);
}

void VPropertyList::ClearSelectionSheets() const {
  for (VInvestment* selection : selections_) {
    selection->DCF->ClearSheet();
  }
}

}  // namespace brantor
