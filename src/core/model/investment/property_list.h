#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/identity/object_list.h"
#include "core/model/investment/property.h"

namespace brantor {

// The properties of a portfolio: the master portfolio's list owns them, a virtual portfolio's
// list only selects them.
class VPropertyList : public VObjectListOf<VProperty> {
 public:
  using VObjectListOf<VProperty>::VObjectListOf;

  // A new property belonging to this list, so that its owner is the list's portfolio; the
  // caller adds it.
  std::unique_ptr<VProperty> NewProperty();
  // The same, added to the list.
  VProperty& AddProperty();
  // The first property whose Ref equals ref ignoring case, or null.
  VProperty* FindByRef(std::string_view ref) const;

  // The portfolios selecting from this list without owning it: their DCF sheets show its
  // properties' units too, so they are cleared with the sheets of the owners.
  void AddSelection(VInvestment& selection) const;
  void RemoveSelection(VInvestment& selection) const;
  void ClearSelectionSheets() const;

 private:
  // Mutable: selecting from a list does not change it.
  mutable std::vector<VInvestment*> selections_;
};

}  // namespace brantor
