/*
 * Builds one of two rent generators inside a variant, picked once from the options at
 * construction, so that changing the options later does not switch a generator already made.
 */
#include "engine/rents/create_rent_generator.h"

#include "core/model/settings/model_options.h"

namespace brantor {

VChosenRentGenerator::VChosenRentGenerator(const VModelOptions& options,
                                           const VRentalProfile& profile, TWorking working,
                                           VDates* paymentDates)
    : generator_(Choose(options, profile, working, paymentDates)) {}

// Each return gives an unnamed variant, which the language builds directly in generator_.
// Returning a named local instead would need a move, which the generators do not have, and would
// not compile.
VChosenRentGenerator::Generators VChosenRentGenerator::Choose(const VModelOptions& options,
                                                              const VRentalProfile& profile,
                                                              TWorking working,
                                                              VDates* paymentDates) {
  if (options.UseOldRentGenerator) {
    return Generators(std::in_place_type<VRentGenerator>, profile, working, paymentDates);
  }
  return Generators(std::in_place_type<VRentGenerator2>, profile, working, paymentDates);
}

VChosenRentGenerator CreateRentGenerator(const VModelOptions& options,
                                         const VRentalProfile& profile, TWorking working,
                                         VDates* paymentDates) {
  return VChosenRentGenerator(options, profile, working, paymentDates);
}

}  // namespace brantor
