#pragma once

#include "sheets/reports/worksheet_renderer.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// For a property, one sheet per recurring income cost that enters its valuation, showing how
// the cost is shared among the units it applies to at each running-yield date, with totals.
class CostWorksheetRenderer : public WorksheetRenderer {
 public:
  // Neither is owned; both outlive the renderer.
  CostWorksheetRenderer(VProperty& property, const VModelOptions& options)
      : property_(property), options_(options) {}

  // Values the property first: false without a word when it cannot be valued, false with a
  // message when it has no such cost.
  bool Render(Workbook& workbook) override;

 private:
  VProperty& property_;
  const VModelOptions& options_;
};

}  // namespace brantor
