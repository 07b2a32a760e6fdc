/*
 * Guards list access; an index equal to count fails, so an empty list refuses any.
 */
#include "core/runtime/list_index.h"

#include <string>

#include "core/runtime/error.h"

namespace brantor {

void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count) {
    RaiseError("List index out of bounds (" + std::to_string(index) + ")");
  }
}

}  // namespace brantor
