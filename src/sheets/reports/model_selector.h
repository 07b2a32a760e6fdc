#pragma once

#include <vector>

namespace brantor {

class VCost;
class VProperty;
class VTenure;
class VUnit;

// The items of one property that the head-rent and cost worksheets list, in the property's
// order. The lists do not own their items.
class ModelSelector {
 public:
  explicit ModelSelector(VProperty& property) : property_(property) {}

  // The tenures held under a head lease.
  std::vector<VTenure*> LeaseholdTenures() const;
  // The units let under the tenure.
  std::vector<VUnit*> LetUnits(const VTenure& tenure) const;
  // Every unit for a cost of the whole property, else the one unit it applies to.
  std::vector<VUnit*> CostUnits(VCost& cost) const;
  // The recurring income costs included in valuations.
  std::vector<VCost*> ValuationCosts() const;

 private:
  VProperty& property_;
};

}  // namespace brantor
