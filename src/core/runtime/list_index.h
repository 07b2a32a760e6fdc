#pragma once

namespace brantor {

// Raises "List index out of bounds (index)" unless 0 <= index < count.
void CheckListIndex(int index, int count);

}  // namespace brantor
