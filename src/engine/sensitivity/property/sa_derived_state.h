#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/model/investment/totals.h"
#include "core/profiles/rental_profile.h"

namespace brantor {

class VProperty;

// What valuing a property rewrites in the model besides its valuation: the rental profiles of
// its units and head leases, which are stored with the model and carry the amounts of the ERVs
// they were built from, and the property's totals. A sensitivity run keeps them and puts them
// back, so the stepped values of its last cell stay out of the model.
class VSADerivedState {
 public:
  void Keep(VProperty& property);
  // Puts back what Keep found; nothing before Keep.
  void PutBack() noexcept;

 private:
  VProperty* property_ = nullptr;
  VTotals totals_;
  std::vector<std::pair<VRentalProfile*, std::unique_ptr<VRentalProfile>>> profiles_;
};

}  // namespace brantor
