#pragma once

#include "core/identity/object.h"
#include "core/identity/object_list.h"

namespace brantor {

class VPortfolio;
class VProperty;

// The portfolio at the top of the property's owners, holding the model's own profiles; null for
// a property outside a portfolio.
VPortfolio* MasterPortfolio(VProperty& property);

// The names of a profile list's profiles with the profiles; none without a list.
template <typename List>
TNamedObjects NamesOf(const List* list) {
  TNamedObjects names;
  if (list != nullptr) list->GetNames(names);
  return names;
}

// Points reference at the profile chosen in a profile combo; no choice clears it, so the owner
// falls back to its local profile.
template <typename Ref>
void PointAt(Ref& reference, VObject* chosen) {
  if (chosen == nullptr) {
    reference.Clear();
  } else {
    reference.SetObject(*chosen);
  }
}

}  // namespace brantor
