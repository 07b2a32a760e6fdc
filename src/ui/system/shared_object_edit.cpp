#include "ui/system/shared_object_edit.h"

#include "ui/system/brantor_system.h"

namespace brantor {

bool SharedObjectEdited(bool confirmed) {
  TBrantorSystem* system = FindBrantorSystem();
  if (confirmed && system != nullptr) {
    system->Controller().SetModified();
    system->Controller().RefreshViews();
  }
  return confirmed;
}

}  // namespace brantor
