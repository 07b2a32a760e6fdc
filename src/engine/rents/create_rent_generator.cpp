#include "engine/rents/create_rent_generator.h"

#include "core/model/settings/model_options.h"

namespace brantor {

VChosenRentGenerator::VChosenRentGenerator(const VModelOptions& options,
                                           const VRentalProfile& profile, TWorking working)
    : generator_(Choose(options, profile, working)) {}

VChosenRentGenerator::Generators VChosenRentGenerator::Choose(const VModelOptions& options,
                                                              const VRentalProfile& profile,
                                                              TWorking working) {
  if (options.UseOldRentGenerator) {
    return Generators(std::in_place_type<VRentGenerator>, profile, working);
  }
  return Generators(std::in_place_type<VRentGenerator2>, profile, working);
}

VChosenRentGenerator CreateRentGenerator(const VModelOptions& options,
                                         const VRentalProfile& profile, TWorking working) {
  return VChosenRentGenerator(options, profile, working);
}

}  // namespace brantor
