#pragma once

#include "sheets/reports/property_worksheet_renderer.h"

namespace brantor {

// For a property, one sheet per leasehold tenure showing how the head rent is shared among the
// units let under it: the head lease's terms, then each unit's rent, share and part of the head
// rent at each date the head rent is looked at, with totals.
class HeadRentWorksheetRenderer : public PropertyWorksheetRenderer {
 public:
  using PropertyWorksheetRenderer::PropertyWorksheetRenderer;

  // Values the property first: false without a word when it cannot be valued, false with a
  // message when it has no leasehold tenure.
  bool Render(Workbook& workbook) override;
};

}  // namespace brantor
