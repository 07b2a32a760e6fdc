#pragma once

namespace brantor {

class VUnit;

// Walks a set of units, for example the included units of a property or of a whole portfolio:
// for (it.First(); !it.IsDone(); it.Next()) use(it.GetUnit());
class VUnitIterator {
 public:
  VUnitIterator() = default;
  virtual ~VUnitIterator() = default;
  VUnitIterator(const VUnitIterator&) = delete;
  VUnitIterator& operator=(const VUnitIterator&) = delete;

  // Starts again at the first unit.
  virtual void First() = 0;
  // Moves on; does nothing once the walk is done.
  virtual void Next() = 0;
  virtual bool IsDone() const = 0;
  // The current unit; raises EVError when there is none.
  virtual VUnit& GetUnit() const = 0;
};

// Restarts iterator and answers whether it yields unit itself.
inline bool UnitIteratorContains(VUnitIterator& iterator, const VUnit& unit) {
  for (iterator.First(); !iterator.IsDone(); iterator.Next()) {
    if (&iterator.GetUnit() == &unit) return true;
  }
  return false;
}

}  // namespace brantor
