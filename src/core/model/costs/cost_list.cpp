/*
 * Makes costs that name this list as their owner before they join it.
 */
#include "core/model/costs/cost_list.h"

namespace brantor {

std::unique_ptr<VCost> VCostList::NewCost() {
  return std::make_unique<VCost>(this);
}

}  // namespace brantor
