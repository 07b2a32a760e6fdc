#pragma once

#include <memory>

#include "core/model/investment/property_unit_iterator.h"

namespace brantor {

class VCustomPortfolio;

// The included units of a portfolio's included properties, property by property in list order.
class VPortfolioUnitIterator : public VUnitIterator {
 public:
  explicit VPortfolioUnitIterator(VCustomPortfolio& portfolio) : portfolio_(portfolio) {}

  void First() override;
  void Next() override;
  bool IsDone() const override { return propertyIndex_ < 0; }
  // Raises "No current property in VPortfolioUnitIterator.GetUnit" before any property was
  // opened; after the end, the last property iterator's own error.
  VUnit& GetUnit() const override;

 private:
  // Moves to the next included property with an included unit, or ends the walk.
  void NextProperty();
  // Starts a walk over the property at propertyIndex_; true when it has a unit.
  bool OpenProperty();

  VCustomPortfolio& portfolio_;
  int propertyIndex_ = -1;
  std::unique_ptr<VPropertyUnitIterator> propertyIterator_;
};

}  // namespace brantor
