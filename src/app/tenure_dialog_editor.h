#pragma once

#include "app/tenure_editor.h"

namespace brantor {

struct VModelOptions;

// Edits a tenure in the head-lease or freehold dialog, rebuilding rent schedules under options
// (the model's, which outlive the editor).
class TTenureDialogEditor : public VTenureEditor {
 public:
  explicit TTenureDialogEditor(const VModelOptions& options) : options_(options) {}

  bool Execute(VTenure& tenure) override;

 private:
  const VModelOptions& options_;
};

}  // namespace brantor
