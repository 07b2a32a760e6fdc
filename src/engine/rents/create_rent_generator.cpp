#include "engine/rents/create_rent_generator.h"

#include "core/model/settings/model_options.h"
#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {

std::unique_ptr<VCustomRentGenerator> CreateRentGenerator(const VModelOptions& options,
                                                          const VRentalProfile& profile) {
  if (options.UseOldRentGenerator) return std::make_unique<VRentGenerator>(profile);
  return std::make_unique<VRentGenerator2>(profile);
}

}  // namespace brantor
