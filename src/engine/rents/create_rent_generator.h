#pragma once

#include <variant>

#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {

struct VModelOptions;

// The rent generator the model's options chose, held in place rather than on the heap, as a DCF
// makes one for every unit; used through a pointer to it.
class VChosenRentGenerator {
 public:
  VChosenRentGenerator(const VModelOptions& options, const VRentalProfile& profile,
                       TWorking working, VDates* paymentDates);

  VCustomRentGenerator* get() {
    return std::visit([](auto& generator) -> VCustomRentGenerator* { return &generator; },
                      generator_);
  }
  VCustomRentGenerator* operator->() { return get(); }

 private:
  using Generators = std::variant<VRentGenerator2, VRentGenerator>;
  // The generators can be neither copied nor moved: the one chosen is made where it is kept.
  static Generators Choose(const VModelOptions& options, const VRentalProfile& profile,
                           TWorking working, VDates* paymentDates);

  Generators generator_;
};

// The rent generator the model's options choose, over profile: the older method while
// UseOldRentGenerator is set, the standard one otherwise; paymentDates as the generators take it.
VChosenRentGenerator CreateRentGenerator(const VModelOptions& options,
                                         const VRentalProfile& profile,
                                         TWorking working = TWorking::Written,
                                         VDates* paymentDates = nullptr);

}  // namespace brantor
