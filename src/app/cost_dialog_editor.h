#pragma once

#include "app/cost_editor.h"

namespace brantor {

// Edits a property's cost in the cost dialog.
class TCostDialogEditor : public VCostEditor {
 public:
  bool Execute(VCost& cost) override;
};

}  // namespace brantor
