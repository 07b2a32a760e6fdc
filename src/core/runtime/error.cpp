/*
 * Throws the general error for callers such as Require.
 */
#include "core/runtime/error.h"

namespace brantor {

void RaiseError(const std::string& message) {
  throw EVError(message);
}

}  // namespace brantor
