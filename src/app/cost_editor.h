#pragma once

namespace brantor {

class VCost;

// The cost dialog on a cost of a property, in its cost list or new from it (not yet added). True
// when the user confirmed; the cost is then changed.
class VCostEditor {
 public:
  virtual ~VCostEditor() = default;
  virtual bool Execute(VCost& cost) = 0;
};

}  // namespace brantor
