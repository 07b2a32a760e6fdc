#pragma once

#include "core/model/units/unit_iterator.h"

namespace brantor {

class VProperty;

// The included units of one property, in list order.
class VPropertyUnitIterator : public VUnitIterator {
 public:
  explicit VPropertyUnitIterator(const VProperty& property) : property_(property) {}

  void First() override;
  void Next() override;
  bool IsDone() const override { return index_ < 0; }
  // Raises "No current unit in TPropertyUnitIterator.GetUnit" before First and after the end.
  VUnit& GetUnit() const override;

 private:
  // Index_ moves to the next included unit after from, or -1 past the last.
  void SeekFrom(int from);

  const VProperty& property_;
  int index_ = -1;
};

}  // namespace brantor
