/*
 * Passes a request to release freed memory to the service the living system was lent, and does
 * nothing when either is missing.
 */
#include "ui/system/memory_release.h"

#include "core/runtime/heap_setup.h"
#include "ui/system/brantor_system.h"

namespace brantor {

void THeapRelease::Release() {
  HandBackFreedMemory();
}

void ReleaseFreedMemory() {
  const TBrantorSystem* system = FindBrantorSystem();
  if (system != nullptr && system->Services().MemoryRelease != nullptr) {
    system->Services().MemoryRelease->Release();
  }
}

}  // namespace brantor
