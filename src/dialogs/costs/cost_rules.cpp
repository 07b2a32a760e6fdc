/*
 * Takes the first text that is not empty; with all three empty, so is the caption.
 */
#include "dialogs/costs/cost_rules.h"

#include "core/model/units/unit.h"

namespace brantor {

std::string TCostRules::ScopeCaption(const VUnit& unit) {
  if (!unit.Name.empty()) return unit.Name;
  if (!unit.Ref.empty()) return unit.Ref;
  return unit.Tenant;
}

}  // namespace brantor
