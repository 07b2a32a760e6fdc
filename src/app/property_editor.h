#pragma once

namespace brantor {

class VProperty;

// The property dialog, on one page: 0 details, 1 categories, 2 purchase/sale, 3 notes. True when
// the user confirmed; the property is then changed.
class VPropertyEditor {
 public:
  virtual ~VPropertyEditor() = default;
  virtual bool Execute(VProperty& property, int page) = 0;
};

}  // namespace brantor
