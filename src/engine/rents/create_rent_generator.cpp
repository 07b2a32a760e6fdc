#include "engine/rents/create_rent_generator.h"

#include "core/model/settings/model_options.h"
#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {

std::unique_ptr<VCustomRentGenerator> CreateRentGenerator(const VModelOptions& options,
                                                          const VRentalProfile& profile,
                                                          TWorking working) {
  if (options.UseOldRentGenerator) return std::make_unique<VRentGenerator>(profile, working);
  return std::make_unique<VRentGenerator2>(profile, working);
}

}  // namespace brantor
