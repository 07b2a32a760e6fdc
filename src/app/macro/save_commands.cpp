/*
 * Saves the program's document, or one property of it, returning the writer's result as the
 * step's.
 */
#include "app/macro/save_commands.h"

#include "app/model_data.h"

namespace brantor {

bool TbrSaveModel::Execute() {
  return modelData_.WriteModelFile(modelData_.Data, fileName_, "");
}

bool TbrSaveProperty::Execute() {
  return modelData_.SavePropertyFile(modelData_.Data, property_, "", fileName_);
}

}  // namespace brantor
