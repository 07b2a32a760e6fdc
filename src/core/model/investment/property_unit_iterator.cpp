#include "core/model/investment/property_unit_iterator.h"

#include "core/model/investment/property.h"
#include "core/runtime/error.h"

namespace brantor {

void VPropertyUnitIterator::First() {
  SeekFrom(0);
}

void VPropertyUnitIterator::Next() {
  // A finished walk stays finished rather than starting over from the first unit.
  if (!IsDone()) SeekFrom(index_ + 1);
}

void VPropertyUnitIterator::SeekFrom(int from) {
  const VUnitList& units = property_.Units;
  for (int i = from; i < units.GetCount(); ++i) {
    if (units.GetItem(i)->Include) {
      index_ = i;
      return;
    }
  }
  index_ = -1;
}

VUnit& VPropertyUnitIterator::GetUnit() const {
  if (index_ < 0) RaiseError("No current unit in TPropertyUnitIterator.GetUnit");
  return *property_.Units.GetItem(index_);
}

}  // namespace brantor
