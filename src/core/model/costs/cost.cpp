#include "core/model/costs/cost.h"

namespace brantor {

VCost::VCost(VObjectList* ownerList) : VCustomCost(ownerList) {}

}  // namespace brantor
