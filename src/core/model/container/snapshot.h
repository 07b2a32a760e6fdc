#pragma once

#include <string>

namespace brantor {

// A named copy of the model kept for comparison. Only its name is held: nothing reads the
// copied parts.
struct VSnapshot {
  std::string Name;
};

}  // namespace brantor
