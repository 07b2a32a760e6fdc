#pragma once

namespace brantor {

class VUnit;

// The unit dialog on a unit of a property's unit list, first on its Interest page when
// openOnInterest. True when the user confirmed; the unit is then changed.
class VUnitEditor {
 public:
  virtual ~VUnitEditor() = default;
  virtual bool Execute(VUnit& unit, bool openOnInterest) = 0;
};

}  // namespace brantor
