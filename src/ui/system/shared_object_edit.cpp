/*
 * Marks the model changed before the views read it again, and looks the system up with
 * FindBrantorSystem because MarkModelChanged raises without one.
 */
#include "ui/system/shared_object_edit.h"

#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"

namespace brantor {

bool SharedObjectEdited(bool confirmed) {
  TBrantorSystem* system = FindBrantorSystem();
  if (confirmed && system != nullptr) {
    MarkModelChanged();
    system->Controller().RefreshViews();
  }
  return confirmed;
}

}  // namespace brantor
