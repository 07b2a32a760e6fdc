#pragma once

#include <memory>

#include "engine/rents/custom_rent_generator.h"

namespace brantor {

struct VModelOptions;

// The rent generator the model's options choose, over profile: the older method while
// UseOldRentGenerator is set, the standard one otherwise.
std::unique_ptr<VCustomRentGenerator> CreateRentGenerator(const VModelOptions& options,
                                                          const VRentalProfile& profile,
                                                          TWorking working = TWorking::Written);

}  // namespace brantor
