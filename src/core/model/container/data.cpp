/*
 * Provides the shared model object and the operations that empty it, reset its settings or renew
 * identities.
 */
#include "core/model/container/data.h"

#include "core/identity/object.h"

namespace brantor {

VData& VData::Instance() {
  // Built once, even if several threads make the first call together.
  static VData instance;
  return instance;
}

VData::VData() {
  Model.TemplateFileName = "Normal.brt";
}

void VData::Clear() {
  Source.Clear();
  Model.Clear();
}

void VData::ResetValuationSettings() {
  Model.Portfolio.ValuationSettings.SetDefaults();
}

void VData::RenewAllIDs() {
  VObject::RenewAllIDs();
}

}  // namespace brantor
