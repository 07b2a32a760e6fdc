#pragma once

#include "app/unit_editor.h"

namespace brantor {

struct VModelOptions;

// Edits a unit in the unit dialog, on a working copy made by its property's unit list, building
// its rental profile under options (the model's, which outlive the editor).
class TUnitDialogEditor : public VUnitEditor {
 public:
  explicit TUnitDialogEditor(const VModelOptions& options) : options_(options) {}

  bool Execute(VUnit& unit, bool openOnInterest) override;

 private:
  const VModelOptions& options_;
};

}  // namespace brantor
