#pragma once

#include "sheets/reports/property_worksheet_renderer.h"

namespace brantor {

// For a property, one sheet per recurring income cost that enters its valuation, showing how
// the cost is shared among the units it applies to at each running-yield date, with totals.
class CostWorksheetRenderer : public PropertyWorksheetRenderer {
 public:
  using PropertyWorksheetRenderer::PropertyWorksheetRenderer;

  // Values the property first: false without a word when it cannot be valued, false with a
  // message when it has no such cost.
  bool Render(Workbook& workbook) override;
};

}  // namespace brantor
