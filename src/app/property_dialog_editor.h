#pragma once

#include "app/property_editor.h"

namespace brantor {

struct VModelOptions;

// Edits a property in the property dialog, valuing its purchase and sale under options (the
// model's, which outlive the editor).
class TPropertyDialogEditor : public VPropertyEditor {
 public:
  explicit TPropertyDialogEditor(const VModelOptions& options) : options_(options) {}

  bool Execute(VProperty& property, int page) override;

 private:
  const VModelOptions& options_;
};

}  // namespace brantor
