#pragma once

namespace brantor {

class VTenure;

// The head-lease dialog on a leasehold tenure of a property's tenure list, the freehold dialog on
// any other. True when the user confirmed; the tenure is then changed.
class VTenureEditor {
 public:
  virtual ~VTenureEditor() = default;
  virtual bool Execute(VTenure& tenure) = 0;
};

}  // namespace brantor
