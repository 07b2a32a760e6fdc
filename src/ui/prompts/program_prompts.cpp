/*
 * Looks the system up on every call, so the boxes returned can change once a system starts or
 * ends.
 */
#include "ui/prompts/program_prompts.h"

#include "ui/prompts/qt_prompts.h"
#include "ui/system/brantor_system.h"

namespace brantor {

VMessageBoxes& ProgramMessageBoxes() {
  const TBrantorSystem* system = FindBrantorSystem();
  if (system != nullptr && system->Services().MessageBoxes != nullptr)
    return *system->Services().MessageBoxes;
  static TQtPrompts plain;
  return plain;
}

}  // namespace brantor
