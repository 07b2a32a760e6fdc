/*
 * Formats a freshly made GUID on each call and keeps no state.
 */
#include "files/pisces/pisces_identities.h"

#include "core/runtime/guid.h"

namespace brantor {

std::string VGUIDIdentities::NewID() {
  return GUIDToText(NewGUID());
}

}  // namespace brantor
