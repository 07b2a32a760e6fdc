/*
 * Passes a change on to the living system's controller; marking one while no system lives raises
 * EVError.
 */
#include "ui/system/model_change.h"

#include "ui/system/brantor_system.h"
#include "ui/system/custom_controller.h"

namespace brantor {

void MarkModelChanged() {
  GetBrantorSystem().Controller().SetModified();
}

bool MarkChangedWhen(bool confirmed) {
  if (confirmed) MarkModelChanged();
  return confirmed;
}

}  // namespace brantor
