#pragma once

#include "sheets/reports/worksheet_renderer.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// For a property, one sheet per leasehold tenure showing how the head rent is shared among the
// units let under it: the head lease's terms, then each unit's rent, share and part of the head
// rent at each date the head rent is looked at, with totals.
class HeadRentWorksheetRenderer : public WorksheetRenderer {
 public:
  // Neither is owned; both outlive the renderer.
  HeadRentWorksheetRenderer(VProperty& property, const VModelOptions& options)
      : property_(property), options_(options) {}

  // Values the property first: false without a word when it cannot be valued, false with a
  // message when it has no leasehold tenure.
  bool Render(Workbook& workbook) override;

 private:
  VProperty& property_;
  const VModelOptions& options_;
};

}  // namespace brantor
